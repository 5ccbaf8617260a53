#include "autopilot/Board.h"

#include <algorithm>

#include "rules/Heading.h"

namespace chomper::autopilot {

bool Board::Read(const GameState& state)
{
    const MazeGrid& grid = state.Grid;
    bool bChanged = grid.Cols() != cols || grid.Rows() != rows;
    bWallsOrPowerChanged = bChanged;
    if (!bChanged && bRead && state.iLevel == readLevel && state.iPelletsEaten == readEaten) {
        return false;
    }
    bRead = true;
    readLevel = state.iLevel;
    readEaten = state.iPelletsEaten;
    if (bChanged) {
        cols = grid.Cols();
        rows = grid.Rows();
        kinds.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), Wall);
        ways.assign(kinds.size(), 0);
    }
    // One pass over the maze: each cell compared with the copy and taken into it. The ways out
    // change only with the walls, and mostly a pellet was eaten.
    bool bWallsChanged = bChanged;
    std::size_t at = 0;
    for (int32_t row = 1; row <= rows; ++row) {
        for (int32_t col = 1; col <= cols; ++col, ++at) {
            const MazeCell& cell = grid(col, row);
            const auto kind = static_cast<uint8_t>(cell.lKind);
            const bool bJunction = (ways[at] & kJunction) != 0;
            if (kind != kinds[at] || cell.bJunction != bJunction) {
                bWallsChanged = bWallsChanged || (kind == Wall) != (kinds[at] == Wall);
                bWallsOrPowerChanged = bWallsOrPowerChanged || bWallsChanged
                                       || (kind == PowerPellet) != (kinds[at] == PowerPellet);
                kinds[at] = kind;
                ways[at] =
                    static_cast<uint8_t>(cell.bJunction ? ways[at] | kJunction : ways[at] & ~kJunction);
                bChanged = true;
            }
        }
    }
    if (bWallsChanged) {
        MapWays();
    }
    if (bChanged) {
        bPelletsLeft = std::find(kinds.begin(), kinds.end(), Pellet) != kinds.end();
    }
    return bChanged;
}

void Board::MapWays()
{
    for (int32_t row = 1; row <= rows; ++row) {
        for (int32_t col = 1; col <= cols; ++col) {
            uint8_t& flags = ways[Index(col, row)];
            flags &= kJunction;
            if (kinds[Index(col, row)] == Wall) {
                continue;
            }
            flags |= kOpen;
            for (const int32_t heading : {East, South, West, North}) {
                const int32_t c = col + ColumnStep(heading);
                const int32_t r = row + RowStep(heading);
                if (Inside(c, r) && kinds[Index(c, r)] != Wall) {
                    flags = static_cast<uint8_t>(flags | (1u << heading));
                }
            }
        }
    }
}

}  // namespace chomper::autopilot
