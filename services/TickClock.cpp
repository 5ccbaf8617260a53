#include "services/TickClock.h"

namespace chomper {

namespace {

std::chrono::milliseconds WholeMilliseconds(TickClock::time_point moment)
{
    return std::chrono::floor<std::chrono::milliseconds>(moment.time_since_epoch());
}

}  // namespace

uint32_t TickCountNow() { return static_cast<uint32_t>(WholeMilliseconds(TickClock::now()).count()); }

TickClock::time_point MomentOfTick(uint32_t tick)
{
    const std::chrono::milliseconds now = WholeMilliseconds(TickClock::now());
    const auto ahead = static_cast<int32_t>(tick - static_cast<uint32_t>(now.count()));
    return TickClock::time_point(now + std::chrono::milliseconds(ahead));
}

}  // namespace chomper
