#include "rules/FrameTiming.h"

#include <cmath>

namespace chomper {

uint32_t FrameDeadline(uint32_t g, int16_t iFramesPerSec)
{
    if (iFramesPerSec <= 0) {
        return g;  // no game is running: nothing to wait for
    }
    // g is exact in a double, and 2^32 is even, so rounding g + period and taking the offset back
    // keeps the even-neighbour rule right after the counter wraps.
    const double exact = static_cast<double>(g) + 1000.0 / iFramesPerSec;
    const double rounded = std::nearbyint(exact);
    const auto offset = static_cast<int64_t>(rounded - static_cast<double>(g));
    return g + static_cast<uint32_t>(offset);
}

}  // namespace chomper
