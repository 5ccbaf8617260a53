#include "autopilot/Board.h"

#include "rules/Heading.h"

namespace chomper::autopilot {

bool Board::Read(const MazeGrid& grid)
{
    const auto size = static_cast<std::size_t>(grid.Cols()) * static_cast<std::size_t>(grid.Rows());
    readKinds.resize(size);
    readJunctions.resize(size);
    std::size_t at = 0;
    for (int32_t row = 1; row <= grid.Rows(); ++row) {
        for (int32_t col = 1; col <= grid.Cols(); ++col, ++at) {
            const MazeCell& cell = grid(col, row);
            readKinds[at] = cell.lKind;
            readJunctions[at] = cell.bJunction ? 1 : 0;
        }
    }
    if (grid.Cols() == cols && grid.Rows() == rows && readKinds == kinds && readJunctions == junctions) {
        return false;
    }
    cols = grid.Cols();
    rows = grid.Rows();
    kinds.swap(readKinds);
    junctions.swap(readJunctions);
    ways.assign(kinds.size(), 0);
    for (int32_t row = 1; row <= rows; ++row) {
        for (int32_t col = 1; col <= cols; ++col) {
            uint8_t& flags = ways[Index(col, row)];
            if (kinds[Index(col, row)] == Wall) {
                continue;
            }
            flags = kOpen | (junctions[Index(col, row)] ? kJunction : 0);
            for (const int32_t heading : {East, South, West, North}) {
                const int32_t c = col + ColumnStep(heading);
                const int32_t r = row + RowStep(heading);
                if (Inside(c, r) && kinds[Index(c, r)] != Wall) {
                    flags = static_cast<uint8_t>(flags | (1u << heading));
                }
            }
        }
    }
    return true;
}

}  // namespace chomper::autopilot
