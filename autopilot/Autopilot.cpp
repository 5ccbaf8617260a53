#include "autopilot/Autopilot.h"

#include <array>
#include <climits>

#include "rules/Heading.h"
#include "rules/Host.h"

namespace chomper::autopilot {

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

bool Dangerous(const GameState& state, const Actor& ghost)
{
    return !ghost.bScared || state.iPowerTimer <= kPowerEnding;
}

}  // namespace

std::ptrdiff_t Autopilot::Offset(int32_t heading) const
{
    return ColumnStep(heading) + static_cast<std::ptrdiff_t>(RowStep(heading)) * cols;
}

void Autopilot::MapFloor(const GameState& state)
{
    const MazeGrid& grid = state.Grid;
    cols = grid.Cols();
    const auto size = static_cast<std::size_t>(grid.Cols()) * static_cast<std::size_t>(grid.Rows());
    open.assign(size, 0);
    food.assign(size, 0);
    std::size_t i = 0;
    for (int32_t row = 1; row <= grid.Rows(); ++row) {
        for (int32_t col = 1; col <= grid.Cols(); ++col, ++i) {
            const int32_t kind = grid(col, row).lKind;
            open[i] = kind != Wall;
            food[i] = kind == Pellet || kind == PowerPellet;
        }
    }
}

void Autopilot::MeasureDanger(const GameState& state)
{
    danger.assign(open.size(), INT_MAX);
    queue.clear();
    const auto seed = [&](int32_t col, int32_t row) {
        const auto at = static_cast<std::size_t>((row - 1) * cols + (col - 1));
        if (at < open.size() && open[at] && danger[at] != 0) {
            danger[at] = 0;
            queue.push_back(at);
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
    // Open cells never lie on the border, so their four neighbours are always inside the grid.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t at = queue[next];
        for (const int32_t heading : kHeadings) {
            const std::size_t to = at + static_cast<std::size_t>(Offset(heading));
            if (open[to] && danger[to] == INT_MAX) {
                danger[to] = danger[at] + 1;
                queue.push_back(to);
            }
        }
    }
}

// What lies beyond one first step: the open cells the hero reaches before any dangerous ghost
// can, and how far away the nearest pellet among them is.
Autopilot::Prospect Autopilot::ProspectOf(std::size_t from, int32_t heading)
{
    Prospect prospect;
    const std::size_t first = from + static_cast<std::size_t>(Offset(heading));
    if (!open[first] || danger[first] <= 1) {
        return prospect;
    }
    steps.assign(open.size(), -1);
    queue.clear();
    steps[from] = 0;
    steps[first] = 1;
    queue.push_back(first);
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t at = queue[next];
        ++prospect.reachable;
        if (food[at] && prospect.pelletSteps < 0) {
            prospect.pelletSteps = steps[at];
        }
        for (const int32_t h : kHeadings) {
            const std::size_t to = at + static_cast<std::size_t>(Offset(h));
            if (open[to] && steps[to] == -1 && steps[at] + 1 + kKeepAway <= danger[to]) {
                steps[to] = steps[at] + 1;
                queue.push_back(to);
            }
        }
    }
    return prospect;
}

// The open neighbour farthest from danger, the present heading winning ties.
int32_t Autopilot::HeadingAwayFromGhosts(std::size_t from, int32_t heading) const
{
    int32_t best = heading;
    int bestDistance = -1;
    const std::array<int32_t, 5> order = {heading, East, South, West, North};
    for (const int32_t h : order) {
        const std::size_t to = from + static_cast<std::size_t>(Offset(h));
        if (open[to] && danger[to] > bestDistance) {
            best = h;
            bestDistance = danger[to];
        }
    }
    return best;
}

int16_t Autopilot::ChooseArrow(const GameState& state)
{
    const Actor& hero = state.Hero;
    MapFloor(state);
    MeasureDanger(state);
    const auto here = static_cast<std::size_t>((CellRow(hero) - 1) * cols + (CellColumn(hero) - 1));

    if (!AtCellBoundary(hero)) {
        // Only a reversal takes effect between cells: take it when the cell ahead is the nearer
        // to a ghost.
        const bool towardsGrowing = hero.lHeading == East || hero.lHeading == South;
        const std::size_t ahead =
            towardsGrowing ? here + static_cast<std::size_t>(Offset(hero.lHeading)) : here;
        const std::size_t behind = ahead - static_cast<std::size_t>(Offset(hero.lHeading));
        if (danger[ahead] <= 1 && danger[behind] > danger[ahead]) {
            return ArrowFor(Opposite(hero.lHeading));
        }
        return ArrowFor(hero.lHeading);
    }

    // Prefer ways with room to escape; among those, the nearest pellet; with no roomy way, the
    // way with the most room.
    int32_t best = hero.lHeading;
    Prospect bestProspect;
    bool bestRoomy = false;
    const auto nearer = [](const Prospect& a, const Prospect& b) {
        return a.pelletSteps >= 0 && (b.pelletSteps < 0 || a.pelletSteps < b.pelletSteps);
    };
    const std::array<int32_t, 5> order = {hero.lHeading, East, South, West, North};
    for (const int32_t heading : order) {
        const Prospect prospect = ProspectOf(here, heading);
        const bool roomy = prospect.reachable >= kEnoughRoom;
        const bool better = roomy != bestRoomy ? roomy
                            : roomy            ? nearer(prospect, bestProspect)
                                               : prospect.reachable > bestProspect.reachable;
        if (better) {
            best = heading;
            bestProspect = prospect;
            bestRoomy = roomy;
        }
    }
    if (bestProspect.reachable == 0) {
        return ArrowFor(HeadingAwayFromGhosts(here, hero.lHeading));
    }
    return ArrowFor(best);
}

bool Autopilot::HoldsArrow(const GameState& state, int16_t vkCode)
{
    if (vkCode == vk::Up) {
        chosenArrow = ChooseArrow(state);
    }
    return vkCode == chosenArrow;
}

}  // namespace chomper::autopilot
