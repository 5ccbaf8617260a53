#include "services/EventPump.h"

#include "services/EventLoopPeek.h"

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <thread>
#include <utility>

namespace chomper {

namespace {

// The longest wait RunAtFrame takes for a frame's: the game's frames come 71 ms apart.
constexpr auto kLongestFrame = std::chrono::milliseconds(100);

timespec TimeSpec(std::chrono::nanoseconds span)
{
    const auto ns = span.count();
    return {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

}  // namespace

EventPump::EventPump()
    : timerFd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)),
      peek(EventLoopPeek::ForThisThread())
{
    if (timerFd < 0)
        return;
    timerWatch = std::make_unique<QSocketNotifier>(timerFd, QSocketNotifier::Read);
    // Watched only while armed: frames sleep without it, and every pass polls what is watched.
    timerWatch->setEnabled(false);
    QObject::connect(timerWatch.get(), &QSocketNotifier::activated, timerWatch.get(), [this] { Expired(); });
}

EventPump::~EventPump()
{
    timerWatch.reset();
    if (timerFd >= 0)
        close(timerFd);
}

void EventPump::RunPending()
{
    if (std::exchange(latest, Latest::Other) == Latest::AskedAgain)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool EventPump::AskedAgain(TickClock::time_point moment)
{
    if (latest == Latest::Other || moment != wanted)
        return false;
    latest = Latest::AskedAgain;
    return true;
}

void EventPump::RunUntil(TickClock::time_point moment)
{
    if (TickClock::now() >= moment) {
        if (!AskedAgain(moment)) {
            latest = Latest::Other;
            RunPending();
        }
        return;
    }
    latest = Latest::Other;
    if (timerFd < 0) {
        // No timer descriptor to be had: look for events once a millisecond.
        std::this_thread::sleep_until(std::min(moment, TickClock::now() + std::chrono::milliseconds(1)));
        RunPending();
        return;
    }
    // A wait again for the moment of one cut short by an event finds the timer armed for it.
    if (!bArmed || armedFor != moment)
        Arm(moment);
    wanted = moment;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (TickClock::now() >= moment)
        latest = Latest::ReachedWait;
}

void EventPump::RunAtFrame(TickClock::time_point moment)
{
    const auto now = TickClock::now();
    if (now >= moment || moment - now > kLongestFrame) {
        RunUntil(moment);
        return;
    }
    // The steady clock is CLOCK_MONOTONIC. A signal's handler runs now; the sleep goes on.
    const timespec at = TimeSpec(moment.time_since_epoch());
    if (peek)
        peek->Note();
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {}
    wanted = moment;
    latest = Latest::Other;
    if (!peek || !peek->Quiet())
        RunPending();
    latest = Latest::ReachedWait;
}

void EventPump::RunWhenIdle()
{
    latest = Latest::Other;
    Disarm();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void EventPump::Arm(TickClock::time_point moment)
{
    // The steady clock is CLOCK_MONOTONIC, the clock the timer descriptor counts in. Arming also
    // clears an expiry not yet read.
    const itimerspec expiry{{}, TimeSpec(moment.time_since_epoch())};
    timerfd_settime(timerFd, TFD_TIMER_ABSTIME, &expiry, nullptr);
    bArmed = true;
    timerWatch->setEnabled(true);
    armedFor = moment;
}

void EventPump::Disarm()
{
    if (!bArmed)
        return;
    const itimerspec disarmed{};
    timerfd_settime(timerFd, 0, &disarmed, nullptr);
    bArmed = false;
    timerWatch->setEnabled(false);
}

void EventPump::Expired()
{
    // Read in whichever event loop runs now (a modal box's own, too): a descriptor left readable
    // would wake every later wait at once.
    uint64_t expirations = 0;
    if (read(timerFd, &expirations, sizeof expirations) == static_cast<ssize_t>(sizeof expirations)) {
        bArmed = false;
        timerWatch->setEnabled(false);
    }
}

}  // namespace chomper
