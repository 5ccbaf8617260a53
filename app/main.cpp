#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/LastWindowQuit.h"
#include "app/NoDisplayExit.h"
#include "app/TerminationSignals.h"
#include "app/frmMain.h"
#include "gamewindow/ProgramOptions.h"
#include "gamewindow/frmChomper.h"
#include "graphics/ProgramIcon.h"
#include "input/Gamepads.h"
#include "record/Recording.h"

int main(int argc, char* argv[])
{
    // The command line is read before the toolkit starts, so --help and --version need no display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString error;
    const std::optional<chomper::ProgramOptions> options = chomper::ParseProgramOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "chomper-valdoro: %s\nTry 'chomper-valdoro --help'.\n", qPrintable(error));
        return 2;
    }
    if (options->bShowHelp || options->bShowVersion) {
        const QString text = options->bShowHelp ? chomper::ProgramHelpText() : chomper::ProgramVersionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!options->watchFile.isEmpty()) {
        const auto recording = chomper::record::ReadRecordingFile(options->watchFile.toStdString());
        if (!recording.message.empty())
            std::fprintf(stderr,
                         "chomper-valdoro: %s: %s\n",
                         qPrintable(options->watchFile),
                         recording.message.c_str());
        if (!recording.Playable())
            return 2;
    }
    if (!options->recordDir.isEmpty()) {
        std::error_code ignored;
        const std::filesystem::path folder(options->recordDir.toStdString());
        std::filesystem::create_directories(folder, ignored);
        if (!std::filesystem::is_directory(folder, ignored)) {
            std::fprintf(stderr,
                         "chomper-valdoro: cannot record into %s: not a folder that can be made\n",
                         qPrintable(options->recordDir));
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
    std::optional<chomper::NoDisplayExit> noDisplayExit(std::in_place);
    QApplication app(argc, argv);
    noDisplayExit.reset();
    chomper::CloseAllWindowsOnTerminationSignals();
    QApplication::setWindowIcon(chomper::ProgramIcon());
    // The program ends when its last window has closed; nothing ends it explicitly.
    QApplication::setQuitOnLastWindowClosed(true);
    chomper::LastWindowQuit lastWindowQuit;
    if (!options->watchFile.isEmpty()) {
        // A game window of its own, no launcher; the program ends when the playback does.
        auto* watching = new chomper::frmChomper(*options);
        QTimer::singleShot(0, watching, [watching] { watching->WatchRecording(); });
        return app.exec();
    }
    auto* launcher = new chomper::frmMain(*options);
    launcher->setAttribute(Qt::WA_DeleteOnClose);
    launcher->show();
    // Opened once the launcher is up, so that the first picture of it waits for nothing.
    std::optional<chomper::Gamepads> gamepads;
    QTimer::singleShot(0, [&gamepads] { gamepads.emplace(); });
    return app.exec();
}
