#include "gamewindow/ClockSeededRandom.h"

#include <chrono>

namespace chomper {

float UnitFloatFromBits(uint32_t bits) { return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f); }

void ClockSeededRandom::Seed()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

float ClockSeededRandom::Next() { return UnitFloatFromBits(static_cast<uint32_t>(engine())); }

}  // namespace chomper
