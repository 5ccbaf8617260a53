#include "services/EventPump.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdint>
#include <thread>

namespace chomper {

namespace {

// A wait this long after the one before is taken for the next of a run of frames.
constexpr auto kLongestPeriod = std::chrono::seconds(1);

timespec TimeSpec(std::chrono::nanoseconds span)
{
    const auto ns = span.count();
    return {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

}  // namespace

EventPump::EventPump() : timerFd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (timerFd < 0)
        return;
    timerWatch = std::make_unique<QSocketNotifier>(timerFd, QSocketNotifier::Read);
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
    bReached = false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EventPump::RunUntil(TickClock::time_point moment)
{
    if (TickClock::now() >= moment) {
        if (!(bReached && moment == wanted))
            RunPending();
        bReached = false;
        return;
    }
    bReached = false;
    if (timerFd < 0) {
        // No timer descriptor to be had: look for events once a millisecond.
        std::this_thread::sleep_until(std::min(moment, TickClock::now() + std::chrono::milliseconds(1)));
        RunPending();
        return;
    }
    // A wait again for the moment of one cut short by an event finds the timer armed for it; the
    // next of a run of frames finds it armed for its deadline by the period of the one before.
    if (!bArmed || nextExpiry != moment) {
        const auto since = moment - wanted;
        Arm(moment,
            since > TickClock::duration::zero() && since <= kLongestPeriod ? since : TickClock::duration{});
    }
    wanted = moment;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    bReached = TickClock::now() >= moment;
}

void EventPump::RunWhenIdle()
{
    bReached = false;
    Disarm();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void EventPump::Arm(TickClock::time_point moment, TickClock::duration every)
{
    // The steady clock is CLOCK_MONOTONIC, the clock the timer descriptor counts in. Arming also
    // clears an expiry not yet read.
    const itimerspec expiry{TimeSpec(every), TimeSpec(moment.time_since_epoch())};
    timerfd_settime(timerFd, TFD_TIMER_ABSTIME, &expiry, nullptr);
    bArmed = true;
    nextExpiry = moment;
    period = every;
}

void EventPump::Disarm()
{
    if (!bArmed)
        return;
    const itimerspec disarmed{};
    timerfd_settime(timerFd, 0, &disarmed, nullptr);
    bArmed = false;
}

void EventPump::Expired()
{
    // Read in whichever event loop runs now (a modal box's own, too): a descriptor left readable
    // would wake every later wait at once.
    uint64_t expirations = 0;
    if (read(timerFd, &expirations, sizeof expirations) != static_cast<ssize_t>(sizeof expirations)
        || expirations == 0 || !bArmed)
        return;
    if (period == TickClock::duration::zero()) {
        bArmed = false;
        return;
    }
    const TickClock::time_point expired = nextExpiry + period * static_cast<int64_t>(expirations - 1);
    nextExpiry = expired + period;
    // A run of frames has ended (or a box holds it up): nothing is woken for until the next wait.
    if (expired > wanted)
        Disarm();
}

}  // namespace chomper
