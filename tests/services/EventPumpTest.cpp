#include "services/EventPump.h"

#include <fcntl.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <thread>

namespace chomper {
namespace {

using namespace std::chrono_literals;

double SecondsSince(TickClock::time_point start)
{
    return std::chrono::duration<double>(TickClock::now() - start).count();
}

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A single-shot timer of the test's own: it dies with the test, so it never fires into a later one.
class Shot {
public:
    Shot(std::chrono::milliseconds after, std::function<void()> action)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this, action = std::move(action)] {
            bFired = true;
            action();
        });
        timer.start(after);
    }
    bool Fired() const { return bFired; }

private:
    QTimer timer;
    bool bFired = false;
};

// The waits for a moment: any moment's, and a frame's deadline's.
const struct {
    const char* name;
    void (EventPump::*wait)(TickClock::time_point);
} kMomentWaits[] = {{"until", &EventPump::RunUntil}, {"at frames", &EventPump::RunAtFrame}};

// What earlier tests left pending would end a wait before its time.
void RunWhatIsPending(EventPump& pump)
{
    for (int i = 0; i < 3; ++i)
        pump.RunPending();
}

TEST(EventPump, RunPendingRunsEveryPendingEventAndReturns)
{
    EventPump pump;
    int runs = 0;
    QTimer::singleShot(0, qApp, [&] { ++runs; });
    QMetaObject::invokeMethod(
        qApp, [&] { ++runs; }, Qt::QueuedConnection);
    pump.RunPending();
    EXPECT_EQ(runs, 2);
}

TEST(EventPump, WaitsUntilTheMomentWithoutSpinningAndNotAtAllForOneThatHasPassed)
{
    EventPump pump;
    RunWhatIsPending(pump);
    // A pump that never wakes ends here instead of hanging the test.
    const Shot watchdog(3s, [] {});
    const auto moment = TickClock::now() + 150ms;
    const double cpuStart = ThreadCpuSeconds();
    pump.RunUntil(moment);
    const double late = -std::chrono::duration<double>(moment - TickClock::now()).count();
    EXPECT_GE(late, 0.0) << "returned before the moment with nothing to run";
    EXPECT_FALSE(watchdog.Fired()) << "slept past the moment until the next event";
    EXPECT_LT(ThreadCpuSeconds() - cpuStart, 0.05) << "the wait spins";

    for (const auto ago : {0ms, 10ms, 5000ms}) {
        SCOPED_TRACE(ago.count());
        const auto start = TickClock::now();
        pump.RunUntil(start - ago);
        EXPECT_LT(SecondsSince(start), 0.5);
        EXPECT_FALSE(watchdog.Fired());
    }
}

// A frame waits for its deadline, asks again for that deadline now reached, then runs what is
// pending: one pass after the wait, not three. What came in between runs at the next pass. A
// moment reached without a wait for it still runs what is pending.
TEST(EventPump, AWaitForAMomentItHasJustReachedMakesNoSecondPass)
{
    for (const auto& w : kMomentWaits) {
        SCOPED_TRACE(w.name);
        EventPump pump;
        RunWhatIsPending(pump);
        const Shot watchdog(3s, [] {});
        int runs = 0;
        const auto post = [&runs] {
            QMetaObject::invokeMethod(
                qApp, [&runs] { ++runs; }, Qt::QueuedConnection);
        };
        const auto deadline = TickClock::now() + 30ms;
        (pump.*w.wait)(deadline);
        post();
        (pump.*w.wait)(deadline);
        EXPECT_EQ(runs, 0) << "a second pass right after the wait";
        pump.RunPending();
        EXPECT_EQ(runs, 0) << "a pass after the wait asked again";
        pump.RunPending();
        EXPECT_EQ(runs, 1) << "what came in between waits for more than the next pass";

        post();
        (pump.*w.wait)(deadline);
        EXPECT_EQ(runs, 2) << "a moment reached, asked for after a pass";
        post();
        (pump.*w.wait)(TickClock::now() - 5ms);
        EXPECT_EQ(runs, 3) << "a moment never waited for";
        post();
        (pump.*w.wait)(TickClock::now() + 20ms);
        pump.RunPending();
        EXPECT_EQ(runs, 4) << "the pass at the end of a wait";
        post();
        pump.RunPending();
        EXPECT_EQ(runs, 5) << "a pass after a wait not asked again";
        EXPECT_FALSE(watchdog.Fired());
    }
}

TEST(EventPump, AnEventEndsTheWaitAndRunsBeforeItReturns)
{
    const struct {
        const char* name;
        std::function<void(EventPump&)> wait;
    } waits[] = {
        {"until a moment far ahead", [](EventPump& pump) { pump.RunUntil(TickClock::now() + 30s); }},
        {"at a frame far ahead", [](EventPump& pump) { pump.RunAtFrame(TickClock::now() + 30s); }},
        {"when idle", [](EventPump& pump) { pump.RunWhenIdle(); }},
    };
    for (const auto& w : waits) {
        SCOPED_TRACE(w.name);
        EventPump pump;
        RunWhatIsPending(pump);
        const Shot watchdog(5s, [] {});
        const Shot event(100ms, [] {});
        const auto start = TickClock::now();
        w.wait(pump);
        EXPECT_TRUE(event.Fired());
        EXPECT_GE(SecondsSince(start), 0.09) << "returned before any event";
        EXPECT_FALSE(watchdog.Fired());
    }
}

long ThreadWakeUps()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// Events that come during a frame's wait run at its deadline, all in the one wake-up.
TEST(EventPump, AFramesWaitSleepsThroughEventsAndRunsThemAtItsDeadline)
{
    EventPump pump;
    RunWhatIsPending(pump);
    const Shot watchdog(3s, [] {});
    const Shot first(10ms, [] {});
    const Shot second(30ms, [] {});
    const auto deadline = TickClock::now() + 60ms;
    const long wakeUpsBefore = ThreadWakeUps();
    pump.RunAtFrame(deadline);
    EXPECT_GE(TickClock::now(), deadline) << "an event ended the frame's wait";
    EXPECT_TRUE(first.Fired() && second.Fired()) << "the events did not run at the deadline";
    EXPECT_LE(ThreadWakeUps() - wakeUpsBefore, 1) << "woken for the events";
    EXPECT_FALSE(watchdog.Fired());
}

// Passes of the event loop from now on, as the dispatcher wakes for each.
class PassCount {
public:
    PassCount()
    {
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::awake,
                         &counter,
                         [this] { ++passes; });
    }
    int Passes() const { return passes; }

private:
    QObject counter;
    int passes = 0;
};

// A pipe whose reading end a socket notifier watches; written by another thread.
class WatchedPipe {
public:
    explicit WatchedPipe(bool& bRead)
    {
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            ADD_FAILURE() << "no pipe";
        notifier = std::make_unique<QSocketNotifier>(ends[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this, &bRead] {
            char byte = 0;
            bRead = read(ends[0], &byte, 1) == 1;
        });
        writer = std::jthread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            const char byte = 1;
            EXPECT_EQ(write(ends[1], &byte, 1), 1);
        });
    }
    ~WatchedPipe()
    {
        writer.join();
        notifier.reset();
        close(ends[0]);
        close(ends[1]);
    }
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;

private:
    int ends[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::jthread writer;
};

// Whatever comes before or during a frame's sleep runs in the one pass at its deadline, however
// the dispatcher learns of it: a timer's moment, the wake-up a posted event signals, a watched
// descriptor.
TEST(EventPump, AFramesWaitRunsWhatCameBeforeOrDuringItsSleepAtItsDeadline)
{
    const struct {
        const char* name;
        // Arranges for handled to be set by something that comes about 15 ms into a wait of 60;
        // what it returns lives until the wait has ended.
        std::function<std::shared_ptr<void>(EventPump& pump, bool& bHandled)> arrange;
    } arrivals[] = {
        {"a timer started before the wait",
         [](EventPump&, bool& bHandled) {
             return std::make_shared<Shot>(15ms, [&bHandled] { bHandled = true; });
         }},
        {"a timer started by a pass after a frame that made none",
         [](EventPump& pump, bool& bHandled) {
             pump.RunAtFrame(TickClock::now() + 10ms);
             auto timer = std::make_shared<std::unique_ptr<Shot>>();
             QMetaObject::invokeMethod(
                 qApp,
                 [timer, &bHandled] {
                     *timer = std::make_unique<Shot>(15ms, [&bHandled] { bHandled = true; });
                 },
                 Qt::QueuedConnection);
             pump.RunPending();
             return timer;
         }},
        {"an event posted before the wait",
         [](EventPump&, bool& bHandled) {
             QMetaObject::invokeMethod(
                 qApp, [&bHandled] { bHandled = true; }, Qt::QueuedConnection);
             return nullptr;
         }},
        {"an event posted by another thread during the wait",
         [](EventPump&, bool& bHandled) {
             return std::make_shared<std::jthread>([&bHandled] {
                 std::this_thread::sleep_for(15ms);
                 QMetaObject::invokeMethod(
                     qApp, [&bHandled] { bHandled = true; }, Qt::QueuedConnection);
             });
         }},
        {"a watched descriptor made readable during the wait",
         [](EventPump&, bool& bHandled) { return std::make_shared<WatchedPipe>(bHandled); }},
    };
    for (const auto& a : arrivals) {
        SCOPED_TRACE(a.name);
        EventPump pump;
        RunWhatIsPending(pump);
        const Shot watchdog(3s, [] {});
        bool bHandled = false;
        const auto arrival = a.arrange(pump, bHandled);
        const PassCount count;
        const auto deadline = TickClock::now() + 60ms;
        pump.RunAtFrame(deadline);
        EXPECT_GE(TickClock::now(), deadline) << "the wait ended early";
        EXPECT_TRUE(bHandled) << "not run at the deadline";
        EXPECT_EQ(count.Passes(), 1);
        EXPECT_FALSE(watchdog.Fired());
    }
}

// A frame's sleep that nothing came during ends without a pass: after the sleep a pass runs on
// cold caches, and most frames have nothing for it. The next pass still runs what comes later.
TEST(EventPump, AFramesWaitThatNothingCameDuringMakesNoPass)
{
    if (!QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"))
        GTEST_SKIP() << "only a pass can tell this dispatcher has nothing to run";
    EventPump pump;
    RunWhatIsPending(pump);
    const Shot watchdog(3s, [] {});
    const PassCount count;
    auto deadline = TickClock::now() + 30ms;
    for (int frame = 0; frame < 3; ++frame, deadline += 30ms)
        pump.RunAtFrame(deadline);
    EXPECT_EQ(count.Passes(), 0);
    bool bRun = false;
    QMetaObject::invokeMethod(
        qApp, [&bRun] { bRun = true; }, Qt::QueuedConnection);
    pump.RunAtFrame(deadline);
    EXPECT_TRUE(bRun);
    EXPECT_FALSE(watchdog.Fired());
}

// What a pass would poll is asked again only after a pass: a timer started outside any pass, after
// a frame that made none, runs at a frame at most a quarter of a second later.
TEST(EventPump, ATimerStartedOutsideAnyPassRunsWithinAQuarterSecondOfFrames)
{
    EventPump pump;
    RunWhatIsPending(pump);
    auto deadline = TickClock::now() + 20ms;
    pump.RunAtFrame(deadline);
    const auto started = TickClock::now();
    const Shot timer(5ms, [] {});
    while (!timer.Fired() && SecondsSince(started) < 2)
        pump.RunAtFrame(deadline += 20ms);
    EXPECT_TRUE(timer.Fired());
    EXPECT_LT(SecondsSince(started), 0.3);
}

// A wait cut short by an event, or outlived by a modal box's loop run from one of its handlers
// (the moment passing inside that loop), must leave nothing behind that wakes the next wait.
TEST(EventPump, AWaitCutShortOrOutlivedByANestedLoopLeavesNothingToWakeTheNext)
{
    const struct {
        const char* name;
        std::function<void()> handler;
    } cases[] = {
        {"an event before the moment", [] {}},
        {"a nested loop past the moment",
         [] {
             QEventLoop modal;
             QTimer::singleShot(150, &modal, &QEventLoop::quit);
             modal.exec();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventPump pump;
        RunWhatIsPending(pump);
        const double cpuStart = ThreadCpuSeconds();
        {
            const Shot handler(10ms, c.handler);
            pump.RunUntil(TickClock::now() + 60ms);
            EXPECT_TRUE(handler.Fired());
        }
        // A loop that quits leaves a wake-up of its own behind; that is an event.
        pump.RunPending();
        const Shot watchdog(5s, [] {});
        const Shot next(250ms, [] {});
        pump.RunWhenIdle();
        EXPECT_TRUE(next.Fired()) << "woken by the earlier wait's moment";
        EXPECT_FALSE(watchdog.Fired());
        EXPECT_LT(ThreadCpuSeconds() - cpuStart, 0.05) << "a loop spun on the expired moment";
    }
}

// Frames wait for deadlines a steady period apart: each wait still ends at its own moment, and
// once the frames stop (the game waits elsewhere, or has ended) nothing keeps waking the thread.
TEST(EventPump, WaitsAStepApartEachEndAtTheirMomentAndStopWakingWhenTheyStop)
{
    for (const auto& w : kMomentWaits) {
        SCOPED_TRACE(w.name);
        EventPump pump;
        RunWhatIsPending(pump);
        const Shot watchdog(5s, [] {});
        auto moment = TickClock::now() + 20ms;
        for (int frame = 0; frame < 10; ++frame, moment += 20ms) {
            SCOPED_TRACE(frame);
            (pump.*w.wait)(moment);
            EXPECT_GE(TickClock::now(), moment) << "returned before the moment with nothing to run";
        }
        EXPECT_FALSE(watchdog.Fired());
        QEventLoop elsewhere;
        const Shot quit(300ms, [&elsewhere] { elsewhere.quit(); });
        const long wakeUpsBefore = ThreadWakeUps();
        elsewhere.exec();
        // The quit, not one every 20 ms.
        EXPECT_LE(ThreadWakeUps() - wakeUpsBefore, 4);
    }
}

}  // namespace
}  // namespace chomper
