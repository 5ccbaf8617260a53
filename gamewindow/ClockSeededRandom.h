#pragma once
// The game's random source: a Mersenne twister seeded from the clock, drawing floats in [0, 1).

#include <cstdint>
#include <random>

namespace chomper {

// 24 random bits make a float in [0, 1) exactly; rounding a 32-bit draw to float could give 1.
float UnitFloatFromBits(uint32_t bits);

class ClockSeededRandom {
public:
    void Seed();
    float Next();

private:
    std::mt19937 engine;
};

}  // namespace chomper
