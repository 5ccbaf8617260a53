#include "Autopilot.h"

#include <array>
#include <climits>
#include <cstddef>
#include <vector>

#include "rules/Heading.h"
#include "rules/Host.h"

namespace chomper::replay {

namespace {

// A cell counts as the hero's when it gets there this many steps before any dangerous ghost can.
constexpr int kKeepAway = 1;
// A way leading to this many cells that the hero reaches first leaves room to escape.
constexpr int kEnoughRoom = 12;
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

// What lies beyond one first step: the open cells the hero reaches before any dangerous ghost
// can, and how far away the nearest pellet among them is.
struct Prospect {
    int reachable = 0;
    int pelletSteps = INT_MAX;
};

Prospect ProspectOf(const FloorMap& floor, const std::vector<int>& danger, int32_t col, int32_t row,
                    int32_t heading)
{
    Prospect prospect;
    const int32_t firstCol = col + ColumnStep(heading);
    const int32_t firstRow = row + RowStep(heading);
    if (!floor.Open(firstCol, firstRow) || danger[floor.Index(firstCol, firstRow)] <= 1) {
        return prospect;
    }
    std::vector<int> steps(floor.Size(), -1);
    std::vector<std::size_t> queue;
    steps[floor.Index(col, row)] = 0;
    steps[floor.Index(firstCol, firstRow)] = 1;
    queue.push_back(floor.Index(firstCol, firstRow));
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t at = queue[next];
        const int32_t c0 = floor.ColOf(at);
        const int32_t r0 = floor.RowOf(at);
        ++prospect.reachable;
        const int32_t kind = floor.Grid()(c0, r0).lKind;
        if ((kind == Pellet || kind == PowerPellet) && prospect.pelletSteps == INT_MAX) {
            prospect.pelletSteps = steps[at];
        }
        for (const int32_t h : kHeadings) {
            const int32_t c = c0 + ColumnStep(h);
            const int32_t r = r0 + RowStep(h);
            if (floor.Open(c, r) && steps[floor.Index(c, r)] == -1 &&
                steps[at] + 1 + kKeepAway <= danger[floor.Index(c, r)]) {
                steps[floor.Index(c, r)] = steps[at] + 1;
                queue.push_back(floor.Index(c, r));
            }
        }
    }
    return prospect;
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

    // Prefer ways with room to escape; among those, the nearest pellet; with no roomy way, the
    // way with the most room.
    int32_t best = hero.lHeading;
    Prospect bestProspect;
    bool bestRoomy = false;
    const std::array<int32_t, 5> order = {hero.lHeading, East, South, West, North};
    for (const int32_t heading : order) {
        const Prospect prospect = ProspectOf(floor, danger, col, row, heading);
        const bool roomy = prospect.reachable >= kEnoughRoom;
        const bool better = roomy != bestRoomy ? roomy
                            : roomy            ? prospect.pelletSteps < bestProspect.pelletSteps
                                               : prospect.reachable > bestProspect.reachable;
        if (better) {
            best = heading;
            bestProspect = prospect;
            bestRoomy = roomy;
        }
    }
    if (bestProspect.reachable == 0) {
        return ArrowFor(HeadingAwayFromGhosts(floor, danger, col, row, hero.lHeading));
    }
    return ArrowFor(best);
}

}  // namespace chomper::replay
