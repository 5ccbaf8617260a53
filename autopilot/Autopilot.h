#pragma once
// A player of its own: which one arrow to hold this frame (chomper-replay --autopilot, the demo).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/GameState.h"

namespace chomper::autopilot {

class Autopilot {
public:
    // Heads for the nearest pellet or power pellet along open cells, keeping to ways that it
    // reaches before any ghost that can catch it, and turns back in mid-cell when such a ghost is
    // close ahead.
    int16_t ChooseArrow(const GameState& state);
    // Whether this arrow is held: a frame reads Up first, so the frame's choice is made then.
    bool HoldsArrow(const GameState& state, int16_t vkCode);

private:
    struct Prospect {
        int reachable = 0;
        int pelletSteps = -1;
    };

    void MapFloor(const GameState& state);
    void MeasureDanger(const GameState& state);
    Prospect ProspectOf(std::size_t from, int32_t heading);
    int32_t HeadingAwayFromGhosts(std::size_t from, int32_t heading) const;
    std::ptrdiff_t Offset(int32_t heading) const;

    // Scratch space, one entry per cell, index (row - 1) * cols + (col - 1); kept between calls.
    int32_t cols = 0;
    std::vector<uint8_t> open;
    std::vector<uint8_t> food;
    std::vector<int> danger;  // steps to the nearest cell a dangerous ghost covers or enters next
    std::vector<int> steps;
    std::vector<std::size_t> queue;
    int16_t chosenArrow = 0;
};

}  // namespace chomper::autopilot
