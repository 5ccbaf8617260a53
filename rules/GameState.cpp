#include "rules/GameState.h"

#include <cassert>
#include <cstddef>

namespace chomper {

void MazeGrid::Reset(int32_t cols, int32_t rows)
{
    lCols = cols > 0 ? cols : 0;
    lRows = rows > 0 ? rows : 0;
    cells.assign(static_cast<std::size_t>(lCols) * static_cast<std::size_t>(lRows), MazeCell{});
}

bool MazeGrid::Contains(int32_t col, int32_t row) const
{
    return col >= 1 && col <= lCols && row >= 1 && row <= lRows;
}

MazeCell& MazeGrid::operator()(int32_t col, int32_t row)
{
    assert(Contains(col, row));
    return cells[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(lCols)
                 + static_cast<std::size_t>(col - 1)];
}

const MazeCell& MazeGrid::operator()(int32_t col, int32_t row) const
{
    assert(Contains(col, row));
    return cells[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(lCols)
                 + static_cast<std::size_t>(col - 1)];
}

}  // namespace chomper
