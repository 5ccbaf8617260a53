#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AfterFirstPaint.h"
#include "app/CloseBehindBox.h"
#include "app/LastWindowQuit.h"
#include "app/NoDisplayExit.h"
#include "app/ProgramOptions.h"
#include "app/SessionBusAhead.h"
#include "app/TerminationSignals.h"
#include "app/frmMain.h"
#include "gamewindow/frmChomper.h"
#include "graphics/ProgramIcon.h"
#include "record/Recording.h"
#include "services/SdlModule.h"
#include "services/SettingsStore.h"
#include "services/Translations.h"

int main(int argc, char* argv[])
{
    // A write past the file-size limit fails like one onto a full disk, and is told as one,
    // instead of ending the program in the middle of a recording or of the table.
    std::signal(SIGXFSZ, SIG_IGN);
    // A game's large buffers (sprite sheets, the autopilot's forecast) are mapped and handed back
    // whole when its window closes. Left to itself the allocator raises this line to the largest
    // block freed so far, and the next game's buffers then fill the heap between small blocks that
    // outlive them, a little more resident memory with every game window.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    // The command line is read before the toolkit starts, so --help and --version need no display,
    // and a refused line makes no window and no folder.
    chomper::cli::CommandLineError error;
    const std::optional<chomper::ProgramOptions> options =
        chomper::ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fputs(chomper::cli::ErrorText("chomper-valdoro", error).c_str(), stderr);
        return 2;
    }
    if (options->bShowHelp || options->bShowVersion) {
        const QString text = options->bShowHelp ? chomper::ProgramHelpText() : chomper::ProgramVersionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!options->game.watchFile.isEmpty()) {
        // What cannot be played is said before any window opens; a recording cut short is played
        // to where it ends, and said then.
        const auto recording = chomper::record::ReadRecordingFile(options->game.watchFile.toStdString());
        if (!recording.Playable()) {
            std::fprintf(stderr,
                         "chomper-valdoro: %s: %s\n",
                         qPrintable(options->game.watchFile),
                         recording.message.c_str());
            return 2;
        }
    }
    if (!options->game.recordDir.isEmpty()) {
        std::error_code ignored;
        const std::filesystem::path folder(options->game.recordDir.toStdString());
        std::filesystem::create_directories(folder, ignored);
        if (!std::filesystem::is_directory(folder, ignored)) {
            std::fprintf(stderr,
                         "chomper-valdoro: cannot record into %s: not a folder that can be made\n",
                         qPrintable(options->game.recordDir));
            return 2;
        }
    }

    // The desktop's own scale, fractional ones too: sizes stay in logical pixels, and the pictures
    // are scaled sharply where they are presented.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // On X11 the toolkit's shared-memory path waits for the server on every paint that touches
    // what the last one sent, which a game frame always does; plain image requests need no
    // answer. A setting of the user's own is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Connected while the toolkit starts, for its accessibility (SessionBusAhead.h).
    const chomper::SessionBusAhead sessionBus;
    std::optional<chomper::NoDisplayExit> noDisplayExit(std::in_place);
    QApplication app(argc, argv);
    noDisplayExit.reset();
    chomper::UseDesktopLanguage();
    chomper::CloseAllWindowsOnTerminationSignals();
    // The program ends when its last window is gone (LastWindowQuit.h); nothing ends it explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    chomper::LastWindowQuit lastWindowQuit;
    const chomper::CloseBehindBox closeBehindBox;
    if (!options->game.watchFile.isEmpty()) {
        // A game window of its own, no launcher; the program ends when the playback does.
        QApplication::setWindowIcon(chomper::ProgramIcon());
        auto* watching = new chomper::frmChomper(options->game);
        int watchExit = 0;
        QTimer::singleShot(0, watching, [watching, &watchExit] { watchExit = watching->WatchRecording(); });
        const int exitCode = app.exec();
        return exitCode != 0 ? exitCode : watchExit;
    }
    auto* launcher = new chomper::frmMain(options->game);
    launcher->setAttribute(Qt::WA_DeleteOnClose);
    launcher->show();
    // Once the launcher has been painted: the icon, which the window manager takes whenever it
    // comes, and the pads, and with them SDL.
    std::unique_ptr<QObject> gamepads;
    chomper::AfterFirstPaint(*launcher, [&gamepads] {
        QApplication::setWindowIcon(chomper::ProgramIcon());
        gamepads = chomper::OpenGamepads(QStringLiteral("/dev/input"),
                                         chomper::ConfigFolderOf(QStringLiteral("Chomper-Valdoro"))
                                             + QStringLiteral("/gamecontrollerdb.txt"));
    });
    return app.exec();
}
