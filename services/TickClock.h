#pragma once
// The game's millisecond tick count on the steady clock, and the moment a given tick begins.

#include <chrono>
#include <cstdint>

namespace chomper {

using TickClock = std::chrono::steady_clock;

// Whole milliseconds of the steady clock; wraps at 2^32.
uint32_t TickCountNow();

// The moment the tick count reaches tick: ahead of now when tick is still to come, behind it when
// tick has passed (ticks less than 2^31 ms from now).
TickClock::time_point MomentOfTick(uint32_t tick);

}  // namespace chomper
