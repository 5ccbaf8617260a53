// Benchmark, not a test: the processor time and the wake-ups of one game window while playing
// and while paused, without game-pad support, with it but no pad, and with a virtual pad plugged
// in (lying still, then steering). Run it on a real display (bench/e2e/gamepad_processor.sh).
// Usage: gamepad_processor_bench [SECONDS_PER_STATE, default 10] [ROUNDS, default 2]
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "gamewindow/frmChomper.h"
#include "input/Gamepads.h"
#include "tests/input/VirtualPad.h"

namespace chomper {
namespace {

using testing::VirtualPad;

// Processor time (all threads) and voluntary context switches, the wake-ups of a thread that
// sleeps in between.
struct Usage {
    double cpuMs = 0;
    long wakeups = 0;
    static Usage Now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_nvcsw};
    }
};

struct Figures {
    double cpuPercent = 0;
    double wakeupsPerSecond = 0;
};

enum class Setup { NoPadSupport, SupportWithoutPad, PadLyingStill, PadSteering };

// One measurement over a stretch of time in whatever event loop runs (the game's own, here).
class Stretch {
public:
    void Begin()
    {
        before = Usage::Now();
        clock.start();
    }
    Figures End() const
    {
        const Usage after = Usage::Now();
        const double elapsedMs = static_cast<double>(clock.elapsed());
        return {100.0 * (after.cpuMs - before.cpuMs) / elapsedMs,
                1000.0 * static_cast<double>(after.wakeups - before.wakeups) / elapsedMs};
    }

private:
    Usage before;
    QElapsedTimer clock;
};

struct Result {
    Figures playing;
    Figures paused;
    bool bComplete = false;
};

constexpr int kPastStartPauseMs = 4000;
constexpr int kSteerEveryMs = 750;
constexpr int kHoldMs = 150;

Result Run(Setup setup, int seconds)
{
    std::optional<Gamepads> gamepads;
    std::unique_ptr<VirtualPad> pad;
    if (setup != Setup::NoPadSupport)
        gamepads.emplace();
    if (setup == Setup::PadLyingStill || setup == Setup::PadSteering) {
        pad = std::make_unique<VirtualPad>();
        gamepads->Poll();
        if (!pad->IsPlugged() || gamepads->PadCount() != 1)
            return {};
    }

    QPointer<frmChomper> form = new frmChomper();
    QTimer::singleShot(0, [] {
        if (QWidget* help = QApplication::activeModalWidget())
            help->close();
    });
    form->LoadUpForm();
    if (!form)
        return {};
    if (auto* sound = form->findChild<QCheckBox*>(QStringLiteral("chkSound")))
        sound->setChecked(false);
    QWindow* window = form->windowHandle();

    Result result;
    QRandomGenerator random(14);
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    const int16_t stick[][2] = {{-32768, 0}, {0, -32768}, {32767, 0}, {0, 32767}};
    // Steered as a player does: a new direction every 750 ms, held for a moment.
    QTimer steering;
    QObject::connect(&steering, &QTimer::timeout, [&] {
        const auto which = random.bounded(4u);
        if (setup == Setup::PadSteering) {
            pad->Stick(stick[which][0], stick[which][1]);
            QTimer::singleShot(kHoldMs, [&pad] { pad->Stick(0, 0); });
        } else {
            QTest::keyPress(window, keys[which]);
            QTimer::singleShot(
                kHoldMs, window, [window, key = keys[which]] { QTest::keyRelease(window, key); });
        }
    });
    // Each step is a timer of its own that returns at once: the game's frames go on meanwhile.
    Stretch stretch;
    const int playEnds = kPastStartPauseMs + seconds * 1000;
    QTimer::singleShot(kPastStartPauseMs, [&] {
        steering.start(kSteerEveryMs);
        stretch.Begin();
    });
    QTimer::singleShot(playEnds, [&] {
        result.playing = stretch.End();
        steering.stop();
        // A box up (the name, after the last life) means the game has ended: no figures.
        if (form && QApplication::activeModalWidget() == nullptr)
            QTest::keyClick(window, Qt::Key_P);
    });
    QTimer::singleShot(playEnds + 300, [&] { stretch.Begin(); });
    // Once measured, whatever box the game still shows is closed, until the window has gone.
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    QTimer::singleShot(playEnds + 300 + seconds * 1000, [&] {
        result.paused = stretch.End();
        result.bComplete = form && form->State().bPaused && QApplication::activeModalWidget() == nullptr;
        boxCloser.start(100);
        if (form)
            form->close();
    });
    QTest::keyClick(window, Qt::Key_Return);
    while (form) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return result;
}

}  // namespace
}  // namespace chomper

int main(int argc, char* argv[])
{
    using chomper::Setup;
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    QApplication app(argc, argv);
    struct Row {
        Setup setup;
        const char* name;
        chomper::Figures playing;
        chomper::Figures paused;
        int runs = 0;
    };
    Row rows[] = {
        {Setup::NoPadSupport, "no game-pad support (before)", {}, {}},
        {Setup::SupportWithoutPad, "pad support, no pad", {}, {}},
        {Setup::PadLyingStill, "one pad, lying still", {}, {}},
        {Setup::PadSteering, "one pad, steering", {}, {}},
    };
    // Rounds in turn, so that the machine's own load falls on every setup alike; a game that
    // ended early (the ghosts were quicker) counts in no mean.
    for (int round = 0; round < rounds; ++round) {
        for (Row& row : rows) {
            const chomper::Result r = chomper::Run(row.setup, seconds);
            if (!r.bComplete)
                continue;
            row.playing.cpuPercent += r.playing.cpuPercent;
            row.playing.wakeupsPerSecond += r.playing.wakeupsPerSecond;
            row.paused.cpuPercent += r.paused.cpuPercent;
            row.paused.wakeupsPerSecond += r.paused.wakeupsPerSecond;
            ++row.runs;
        }
    }
    std::printf("%d s per state, means of up to %d runs\n", seconds, rounds);
    std::printf("%-30s %22s %22s\n", "", "playing", "paused");
    std::printf(
        "%-30s %10s %11s %10s %11s %5s\n", "setup", "CPU %", "wake-ups/s", "CPU %", "wake-ups/s", "runs");
    for (const Row& row : rows) {
        const double n = row.runs > 0 ? row.runs : 1;
        std::printf("%-30s %10.2f %11.1f %10.2f %11.1f %5d\n",
                    row.name,
                    row.playing.cpuPercent / n,
                    row.playing.wakeupsPerSecond / n,
                    row.paused.cpuPercent / n,
                    row.paused.wakeupsPerSecond / n,
                    row.runs);
    }
    return 0;
}
