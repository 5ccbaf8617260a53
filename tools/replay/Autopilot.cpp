#include "Autopilot.h"

#include <array>
#include <climits>
#include <cstddef>
#include <vector>

#include "rules/Heading.h"
#include "rules/Host.h"

namespace chomper::replay {

namespace {

// Cells closer than this (in steps along open floor) to a dangerous ghost are avoided.
constexpr int kKeepAway = 3;
// A scared ghost this close to the end of the power is treated as dangerous already.
constexpr int kPowerEnding = 12;

constexpr std::array<int32_t, 4> kHeadings = {East, South, West, North};

int16_t ArrowFor(int32_t heading)
{
    switch (heading) {
    case East: return vk::Right;
    case South: return vk::Down;
    case West: return vk::Left;
    default: return vk::Up;
    }
}

// Breadth-first distances over open cells, indexed (row - 1) * cols + (col - 1).
class FloorMap {
public:
    explicit FloorMap(const GameState& state)
        : grid(state.Grid), cols(state.Grid.Cols()), rows(state.Grid.Rows())
    {
    }

    bool Open(int32_t col, int32_t row) const
    {
        return grid.Contains(col, row) && grid(col, row).lKind != Wall;
    }
    std::size_t Index(int32_t col, int32_t row) const
    {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols) +
               static_cast<std::size_t>(col - 1);
    }
    std::size_t Size() const { return static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows); }
    int32_t ColOf(std::size_t index) const { return static_cast<int32_t>(index) % cols + 1; }
    int32_t RowOf(std::size_t index) const { return static_cast<int32_t>(index) / cols + 1; }
    const MazeGrid& Grid() const { return grid; }

private:
    const MazeGrid& grid;
    int32_t cols;
    int32_t rows;
};

bool Dangerous(const GameState& state, const Actor& ghost)
{
    return !ghost.bScared || state.iPowerTimer <= kPowerEnding;
}

// Steps from each cell to the nearest cell a dangerous ghost covers or is about to enter.
std::vector<int> DangerDistances(const GameState& state, const FloorMap& floor)
{
    std::vector<int> distance(floor.Size(), INT_MAX);
    std::vector<std::size_t> queue;
    const auto seed = [&](int32_t col, int32_t row) {
        if (floor.Open(col, row) && distance[floor.Index(col, row)] != 0) {
            distance[floor.Index(col, row)] = 0;
            queue.push_back(floor.Index(col, row));
        }
    };
    for (const Actor& ghost : state.Ghosts) {
        if (!Dangerous(state, ghost)) {
            continue;
        }
        const int32_t col = CellColumn(ghost);
        const int32_t row = CellRow(ghost);
        const int32_t farCol = (ghost.lX + W - 1) / W + 1;
        const int32_t farRow = (ghost.lY + H - 1) / H + 1;
        seed(col, row);
        seed(farCol, farRow);
        const int32_t leadCol = ghost.lHeading == East ? farCol : col;
        const int32_t leadRow = ghost.lHeading == South ? farRow : row;
        seed(leadCol + ColumnStep(ghost.lHeading), leadRow + RowStep(ghost.lHeading));
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t at = queue[next];
        const int32_t col = floor.ColOf(at);
        const int32_t row = floor.RowOf(at);
        for (const int32_t heading : kHeadings) {
            const int32_t c = col + ColumnStep(heading);
            const int32_t r = row + RowStep(heading);
            if (floor.Open(c, r) && distance[floor.Index(c, r)] == INT_MAX) {
                distance[floor.Index(c, r)] = distance[at] + 1;
                queue.push_back(floor.Index(c, r));
            }
        }
    }
    return distance;
}

// The first heading of a shortest safe way to the nearest pellet, or -1 when there is none.
int32_t HeadingToNearestPellet(const FloorMap& floor, const std::vector<int>& danger, int32_t col,
                               int32_t row)
{
    std::vector<int32_t> firstHeading(floor.Size(), -1);
    std::vector<std::size_t> queue;
    const std::size_t start = floor.Index(col, row);
    firstHeading[start] = East;  // marks the start as seen
    queue.push_back(start);
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t at = queue[next];
        const int32_t c0 = floor.ColOf(at);
        const int32_t r0 = floor.RowOf(at);
        if (at != start) {
            const int32_t kind = floor.Grid()(c0, r0).lKind;
            if (kind == Pellet || kind == PowerPellet) {
                return firstHeading[at];
            }
        }
        for (const int32_t heading : kHeadings) {
            const int32_t c = c0 + ColumnStep(heading);
            const int32_t r = r0 + RowStep(heading);
            if (!floor.Open(c, r) || firstHeading[floor.Index(c, r)] != -1 ||
                danger[floor.Index(c, r)] < kKeepAway) {
                continue;
            }
            firstHeading[floor.Index(c, r)] = at == start ? heading : firstHeading[at];
            queue.push_back(floor.Index(c, r));
        }
    }
    return -1;
}

// The open neighbour farthest from danger, the present heading winning ties.
int32_t HeadingAwayFromGhosts(const FloorMap& floor, const std::vector<int>& danger, int32_t col,
                              int32_t row, int32_t heading)
{
    int32_t best = heading;
    int bestDistance = -1;
    const std::array<int32_t, 5> order = {heading, East, South, West, North};
    for (const int32_t h : order) {
        const int32_t c = col + ColumnStep(h);
        const int32_t r = row + RowStep(h);
        if (floor.Open(c, r) && danger[floor.Index(c, r)] > bestDistance) {
            best = h;
            bestDistance = danger[floor.Index(c, r)];
        }
    }
    return best;
}

}  // namespace

int16_t ChooseArrow(const GameState& state)
{
    const Actor& hero = state.Hero;
    const FloorMap floor(state);
    const std::vector<int> danger = DangerDistances(state, floor);
    const int32_t col = CellColumn(hero);
    const int32_t row = CellRow(hero);

    if (!AtCellBoundary(hero)) {
        // Only a reversal takes effect between cells: take it when the cell ahead is the nearer
        // to a ghost.
        const bool towardsGrowing = hero.lHeading == East || hero.lHeading == South;
        const int32_t aheadCol = towardsGrowing ? col + ColumnStep(hero.lHeading) : col;
        const int32_t aheadRow = towardsGrowing ? row + RowStep(hero.lHeading) : row;
        const int32_t behindCol = aheadCol - ColumnStep(hero.lHeading);
        const int32_t behindRow = aheadRow - RowStep(hero.lHeading);
        const int aheadDanger = danger[floor.Index(aheadCol, aheadRow)];
        const int behindDanger = danger[floor.Index(behindCol, behindRow)];
        if (aheadDanger <= 1 && behindDanger > aheadDanger) {
            return ArrowFor(Opposite(hero.lHeading));
        }
        return ArrowFor(hero.lHeading);
    }

    const int32_t towardsPellet = HeadingToNearestPellet(floor, danger, col, row);
    if (towardsPellet >= 0) {
        return ArrowFor(towardsPellet);
    }
    return ArrowFor(HeadingAwayFromGhosts(floor, danger, col, row, hero.lHeading));
}

}  // namespace chomper::replay
