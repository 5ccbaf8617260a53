#pragma once
// Tick arithmetic on the 32-bit millisecond counter, right across its wrap.

#include <cstdint>

namespace chomper {

// Milliseconds from start to now, both read from the wrapping counter.
constexpr uint32_t TicksSince(uint32_t start, uint32_t now) { return now - start; }

// Whether tick a comes before tick b, for ticks less than 2^31 ms apart.
constexpr bool TickBefore(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

// The deadline of a frame that began at tick g: g + 1000 / fps rounded to the nearest whole tick,
// a half going to the even neighbour (so 16 fps gives 62 ms from an even g, 63 from an odd one).
uint32_t FrameDeadline(uint32_t g, int16_t iFramesPerSec);

}  // namespace chomper
