#include <cmath>

#include "rules/FrameTiming.h"
#include "rules/Game.h"

namespace chomper {

int32_t Game::Rand(int32_t lLowerBound, int32_t lUpperBound)
{
    const double u = host.NextRandom();
    const double span = static_cast<double>(lUpperBound) - lLowerBound + 1.0;
    auto value = static_cast<int32_t>(std::floor(u * span + lLowerBound));
    // A host whose draw rounds up to 1.0 (a double narrowed to float can) must not yield a value
    // past the bound: the ranks use it as an index.
    if (value > lUpperBound) {
        value = lUpperBound;
    }
    host.OnRand(lLowerBound, lUpperBound, value);
    return value;
}

void Game::TickCountPause(int32_t lMilliseconds)
{
    host.OnTickCountPause(lMilliseconds);
    if (lMilliseconds <= 0) {
        return;
    }
    const uint32_t start = host.TickCount();
    const uint32_t end = start + static_cast<uint32_t>(lMilliseconds);
    while (TicksSince(start, host.TickCount()) < static_cast<uint32_t>(lMilliseconds)) {
        host.PumpEventsUntil(end);
    }
}

void Game::WaitForDeadline(uint32_t& g, uint32_t deadline)
{
    g = host.TickCount();
    while (TickBefore(g, deadline)) {
        g = host.TickCount();
        host.PumpEventsUntil(deadline);
    }
    host.PumpEvents();
}

}  // namespace chomper
