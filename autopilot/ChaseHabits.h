#pragma once
// How often each ghost chases the hero at a junction, learnt as a player learns it: from the
// headings the ghosts take there. The ghosts differ in this, and each chases more level by
// level; the choices seen tell them apart.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "rules/GameState.h"
#include "rules/Heading.h"

namespace chomper::autopilot {

// The heading a ghost chasing from this cell takes towards the hero's cell, as the rules take it:
// along the longer axis first, the other where that one is walled; -1 where both are. Open(col,
// row) says whether a cell is floor.
template <typename Open>
int32_t ChaseHeadingWhere(const Open& open, int32_t col, int32_t row, int32_t heroCol, int32_t heroRow)
{
    const int32_t dx = heroCol - col;
    const int32_t dy = heroRow - row;
    const int32_t alongX = dx <= 0 ? West : East;
    const int32_t alongY = dy <= 0 ? North : South;
    const bool xFirst = std::abs(dx) > std::abs(dy);
    for (const int32_t heading : {xFirst ? alongX : alongY, xFirst ? alongY : alongX}) {
        if (open(col + ColumnStep(heading), row + RowStep(heading))) {
            return heading;
        }
    }
    return -1;
}

// The same on the game's own maze.
int32_t ChaseHeading(const GameState& state, int32_t col, int32_t row, int32_t heroCol, int32_t heroRow);

// The actors and the game's progress as one frame showed them.
struct Glimpse {
    Actor hero;
    std::array<Actor, 4> ghosts{};
    int16_t iLevel = 0;
    int32_t lScore = 0;
};

Glimpse GlimpseOf(const GameState& state);

class ChaseHabits {
public:
    static constexpr std::size_t kGhosts = 4;

    // Learns from the choices made between two frames in a row: as the one before showed the
    // game, then the game as it is.
    void Watch(const Glimpse& was, const GameState& is);
    // For each ghost, how likely it chases at its next junction on this level.
    std::array<float, kGhosts> ChaseChances(int16_t iLevel);

private:
    // Each ghost chases for a number of tenths that is its own, one of 0 to 3 on the first level,
    // one more on each level after it; no two ghosts share theirs.
    static constexpr int kTempers = 4;
    static float Chance(int temper, int16_t iLevel);

    // Per ghost and temper: the log-likelihood of the choices seen.
    std::array<std::array<double, kTempers>, kGhosts> likelihood{};
    // The chances last worked out, for the level they were worked out for: they change only with
    // the choices seen, and most frames show none.
    bool bChancesKnown = false;
    int16_t chancesLevel = 0;
    std::array<float, kGhosts> chances{};
};

}  // namespace chomper::autopilot
