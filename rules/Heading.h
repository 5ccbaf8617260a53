#pragma once
// What a heading means on the grid: its reverse and its step of one cell.

#include <cstdint>

#include "rules/GameState.h"

namespace chomper {

// West for East, North for South, South for North, and East for anything else.
constexpr int32_t Opposite(int32_t heading)
{
    switch (heading) {
    case East: return West;
    case South: return North;
    case North: return South;
    default: return East;
    }
}

// Columns moved by one cell in this heading: East +1, West -1, else 0.
constexpr int32_t ColumnStep(int32_t heading) { return heading == East ? 1 : heading == West ? -1 : 0; }

// Rows moved by one cell in this heading: South +1, North -1, else 0.
constexpr int32_t RowStep(int32_t heading) { return heading == South ? 1 : heading == North ? -1 : 0; }

// Every moving actor covers this many pixels per frame.
inline constexpr int32_t kActorStep = 8;

inline void StepActor(Actor& actor)
{
    actor.lX += ColumnStep(actor.lHeading) * kActorStep;
    actor.lY += RowStep(actor.lHeading) * kActorStep;
}

// Both coordinates on a cell's top-left corner: the actor stands exactly on one cell.
constexpr bool AtCellBoundary(const Actor& actor) { return actor.lX % W == 0 && actor.lY % H == 0; }

// The cell holding the actor's top-left pixel (positions are never negative).
constexpr int32_t CellColumn(const Actor& actor) { return actor.lX / W + 1; }
constexpr int32_t CellRow(const Actor& actor) { return actor.lY / H + 1; }

}  // namespace chomper
