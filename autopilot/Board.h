#pragma once
// The maze as the autopilot reads it once a plan: each cell's kind, whether a ghost chooses
// there, and which ways lead out of it, in a compact copy its searches read many times.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/GameState.h"

namespace chomper::autopilot {

class Board {
public:
    // Takes the game's maze as it is now; says whether any cell differs from the last one taken.
    // The rules change a maze only where a pellet is eaten, or lay it out anew with none eaten:
    // while the pellets eaten, the level and the maze's size stand, it is the one taken, and it is
    // not read again (it is out of the cache by the next plan).
    bool Read(const GameState& state);
    // Whether the last Read found a wall or a power pellet come or gone (or a new size).
    bool WallsOrPowerChanged() const { return bWallsOrPowerChanged; }
    int32_t Cols() const { return cols; }
    // Whether any pellet but power pellets is left.
    bool PelletsLeft() const { return bPelletsLeft; }
    int32_t Rows() const { return rows; }
    // Per cell, index (row - 1) * cols + (col - 1): its kind, in a byte.
    const std::vector<uint8_t>& Kinds() const { return kinds; }
    // The kind of the cell at pixel (x, y); a wall outside the maze.
    int32_t KindAt(int32_t x, int32_t y) const
    {
        const int32_t col = x / W + 1;
        const int32_t row = y / H + 1;
        return Inside(col, row) ? int32_t{kinds[Index(col, row)]} : int32_t{Wall};
    }
    // Whether cell (col, row), counted from 1, is in the maze and no wall.
    bool Open(int32_t col, int32_t row) const
    {
        return Inside(col, row) && (ways[Index(col, row)] & kOpen) != 0;
    }
    // Whether a ghost chooses its heading at the cell (col, row) in the maze.
    bool Junction(int32_t col, int32_t row) const { return (ways[Index(col, row)] & kJunction) != 0; }
    // Whether the open cell (col, row) leads on in a heading.
    bool LeadsOn(int32_t col, int32_t row, int32_t heading) const
    {
        return (ways[Index(col, row)] & (1u << (heading & 3))) != 0;
    }
    // The headings the open cell (col, row) leads on in, bit 1 << heading for each.
    uint32_t WaysOn(int32_t col, int32_t row) const { return ways[Index(col, row)] & kHeadingBits; }

private:
    // A cell's flags: one bit per heading it leads on in, then these.
    static constexpr uint8_t kHeadingBits = 0xF;
    static constexpr uint8_t kOpen = 1u << 4;
    static constexpr uint8_t kJunction = 1u << 5;

    bool Inside(int32_t col, int32_t row) const { return col >= 1 && col <= cols && row >= 1 && row <= rows; }
    std::size_t Index(int32_t col, int32_t row) const
    {
        return static_cast<std::size_t>((row - 1) * cols + (col - 1));
    }

    // Sets every cell's ways out, from the kinds.
    void MapWays();

    int32_t cols = 0;
    int32_t rows = 0;
    std::vector<uint8_t> kinds;
    std::vector<uint8_t> ways;
    bool bPelletsLeft = false;
    bool bWallsOrPowerChanged = false;
    // What the maze was last read for.
    bool bRead = false;
    int16_t readLevel = 0;
    int16_t readEaten = 0;
};

}  // namespace chomper::autopilot
