#include "autopilot/ChaseHabits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "rules/Heading.h"

namespace chomper::autopilot {

namespace {

bool OpenAt(const GameState& state, int32_t col, int32_t row)
{
    return state.Grid.Contains(col, row) && state.Grid(col, row).lKind != Wall;
}

// Every way of dealing the tempers to the ghosts, by ghost: 4! of them.
using Deal = std::array<int, ChaseHabits::kGhosts>;
constexpr std::size_t kDeals = 24;

const std::vector<Deal>& Deals()
{
    static const std::vector<Deal> deals = [] {
        std::vector<Deal> all;
        Deal deal = {0, 1, 2, 3};
        do {
            all.push_back(deal);
        } while (std::next_permutation(deal.begin(), deal.end()));
        return all;
    }();
    return deals;
}

}  // namespace

int32_t ChaseHeading(const GameState& state, int32_t col, int32_t row, int32_t heroCol, int32_t heroRow)
{
    return ChaseHeadingWhere(
        [&](int32_t c, int32_t r) { return OpenAt(state, c, r); }, col, row, heroCol, heroRow);
}

float ChaseHabits::Chance(int temper, int16_t iLevel)
{
    return static_cast<float>(std::min(temper + iLevel - 1, 10)) / 10.0f;
}

Glimpse GlimpseOf(const GameState& state)
{
    Glimpse glimpse{state.Hero, {}, state.iLevel, state.lScore};
    std::copy(std::begin(state.Ghosts), std::end(state.Ghosts), glimpse.ghosts.begin());
    return glimpse;
}

void ChaseHabits::Watch(const Glimpse& was, const GameState& is)
{
    if (is.iLevel < was.iLevel || is.lScore < was.lScore) {
        likelihood = {};  // a new game: its ghosts were dealt afresh
        bChancesKnown = false;
    }
    if (is.iLevel != was.iLevel) {
        return;
    }
    for (std::size_t k = 0; k < kGhosts; ++k) {
        const Actor& before = was.ghosts[k];
        const Actor& after = is.Ghosts[k];
        const int32_t col = CellColumn(before);
        const int32_t row = CellRow(before);
        // A choice is seen where a ghost not scared left a junction by a step: nothing else
        // (a new life, a ghost eaten and back at its corner) says how it chose.
        if (before.bScared || !AtCellBoundary(before) || !OpenAt(is, col, row) || !is.Grid(col, row).bJunction
            || after.lX != before.lX + ColumnStep(after.lHeading) * kActorStep
            || after.lY != before.lY + RowStep(after.lHeading) * kActorStep) {
            continue;
        }
        int wanders = 0;
        bool bWandered = false;
        for (const int32_t heading : {East, South, West, North}) {
            if (heading != Opposite(before.lHeading)
                && OpenAt(is, col + ColumnStep(heading), row + RowStep(heading))) {
                ++wanders;
                bWandered = bWandered || heading == after.lHeading;
            }
        }
        const int32_t chased = ChaseHeading(is, col, row, CellColumn(was.hero), CellRow(was.hero));
        for (int temper = 0; temper < kTempers; ++temper) {
            const double chase = chased < 0 ? 0.0 : Chance(temper, was.iLevel);
            const double seen =
                (chased == after.lHeading ? chase : 0.0) + (bWandered ? (1.0 - chase) / wanders : 0.0);
            // A choice no temper explains is left out rather than ruling every temper out.
            likelihood[k][static_cast<std::size_t>(temper)] += std::log(std::max(seen, 1e-6));
        }
        bChancesKnown = false;
    }
}

std::array<float, ChaseHabits::kGhosts> ChaseHabits::ChaseChances(int16_t iLevel)
{
    if (bChancesKnown && chancesLevel == iLevel) {
        return chances;
    }
    // Each deal weighed by how well it explains the choices seen.
    const std::vector<Deal>& deals = Deals();
    std::array<double, kDeals> fit{};
    double best = -1e300;
    for (std::size_t d = 0; d < deals.size(); ++d) {
        for (std::size_t k = 0; k < kGhosts; ++k) {
            fit[d] += likelihood[k][static_cast<std::size_t>(deals[d][k])];
        }
        best = std::max(best, fit[d]);
    }
    std::array<double, kGhosts> sums{};
    double total = 0.0;
    for (std::size_t d = 0; d < deals.size(); ++d) {
        const double weight = std::exp(fit[d] - best);
        total += weight;
        for (std::size_t k = 0; k < kGhosts; ++k) {
            sums[k] += weight * Chance(deals[d][k], iLevel);
        }
    }
    for (std::size_t k = 0; k < kGhosts; ++k) {
        chances[k] = static_cast<float>(sums[k] / total);
    }
    bChancesKnown = true;
    chancesLevel = iLevel;
    return chances;
}

}  // namespace chomper::autopilot
