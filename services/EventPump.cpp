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

// The steady clock is CLOCK_MONOTONIC, the clock the timer descriptor counts in.
itimerspec AbsoluteExpiry(TickClock::time_point moment)
{
    const auto since =
        std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
    itimerspec expiry{};
    expiry.it_value.tv_sec = static_cast<time_t>(since / 1000000000);
    expiry.it_value.tv_nsec = static_cast<long>(since % 1000000000);
    return expiry;
}

}  // namespace

EventPump::EventPump() : timerFd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (timerFd < 0)
        return;
    timerWatch = std::make_unique<QSocketNotifier>(timerFd, QSocketNotifier::Read);
    // Read on expiry, in whichever event loop runs then (a modal box's own, too): a descriptor left
    // readable would wake every later wait at once.
    QObject::connect(timerWatch.get(), &QSocketNotifier::activated, timerWatch.get(), [fd = timerFd] {
        uint64_t expirations = 0;
        [[maybe_unused]] const ssize_t got = read(fd, &expirations, sizeof expirations);
    });
}

EventPump::~EventPump()
{
    timerWatch.reset();
    if (timerFd >= 0)
        close(timerFd);
}

void EventPump::RunPending() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void EventPump::RunUntil(TickClock::time_point moment)
{
    if (TickClock::now() >= moment) {
        RunPending();
        return;
    }
    if (timerFd < 0) {
        // No timer descriptor to be had: look for events once a millisecond.
        std::this_thread::sleep_until(std::min(moment, TickClock::now() + std::chrono::milliseconds(1)));
        RunPending();
        return;
    }
    const itimerspec expiry = AbsoluteExpiry(moment);
    timerfd_settime(timerFd, TFD_TIMER_ABSTIME, &expiry, nullptr);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Disarming also clears an expiry not yet read. A wait nested in a handler of this one has
    // disarmed it early, which is harmless: this wait returns once that handler has.
    const itimerspec disarmed{};
    timerfd_settime(timerFd, 0, &disarmed, nullptr);
}

void EventPump::RunWhenIdle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace chomper
