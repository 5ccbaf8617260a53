// How late a wait for a frame's deadline wakes, on an otherwise idle event loop: a toolkit timer of
// whole milliseconds (Qt::PreciseTimer) against the game's event pump, each at the thread's own
// timer slack and at the least one (1 ns). Deadlines fall on whole milliseconds as the game's do.
// Usage: wake_latency_bench [WAITS, default 400]; runs on Qt's offscreen platform.

#include <sys/prctl.h>

#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "services/EventPump.h"

namespace {

using namespace std::chrono;
using chomper::TickClock;

// The start of the millisecond `ahead` whole milliseconds from now.
TickClock::time_point WholeMillisecondAhead(int ahead)
{
    return TickClock::time_point(floor<milliseconds>(TickClock::now().time_since_epoch())
                                 + milliseconds(ahead));
}

void WaitWithPreciseTimer(TickClock::time_point moment)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(ceil<milliseconds>(moment - TickClock::now()));
    while (timer.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void Report(const char* name, unsigned long slack, int waits,
            const std::function<void(TickClock::time_point)>& wait)
{
    prctl(PR_SET_TIMERSLACK, slack);
    std::vector<double> late;
    for (int i = 0; i < waits; ++i) {
        const TickClock::time_point moment = WholeMillisecondAhead(5 + i % 10);
        wait(moment);
        late.push_back(duration<double, std::milli>(TickClock::now() - moment).count());
    }
    std::sort(late.begin(), late.end());
    const auto at = [&late](double q) {
        return late[static_cast<size_t>(q * static_cast<double>(late.size() - 1))];
    };
    std::printf("%-22s slack %6lu ns   late: median %.3f ms, p99 %.3f ms, max %.3f ms\n",
                name,
                slack,
                at(0.5),
                at(0.99),
                late.back());
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int waits = argc > 1 ? std::max(10, std::atoi(argv[1])) : 400;
    QGuiApplication app(argc, argv);
    const auto ownSlack = static_cast<unsigned long>(prctl(PR_GET_TIMERSLACK));
    chomper::EventPump pump;
    for (const unsigned long slack : {ownSlack, 1UL}) {
        Report("precise toolkit timer", slack, waits, WaitWithPreciseTimer);
        Report("event pump", slack, waits, [&pump](TickClock::time_point moment) {
            while (TickClock::now() < moment)
                pump.RunUntil(moment);
        });
    }
    return 0;
}
