#include "autopilot/Autopilot.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "rules/Heading.h"
#include "rules/Host.h"

namespace chomper::autopilot {

namespace {

// Frames looked ahead: the ghosts' choices branch too widely to say more about later frames.
constexpr int kForesight = GhostForecast::kMostFrames;
constexpr int kFramesPerStep = GhostForecast::kStepFrames;
// Frames a node of the search can stand at: the look-ahead and one more step.
constexpr int kTimes = kForesight + kFramesPerStep + 1;
// A dangerous ghost this many steps from the hero, or nearer, is closing in.
constexpr int kCloseIn = 6;
// A power pellet farther than this many steps is no refuge from ghosts closing in.
constexpr int kPowerReach = 8;
constexpr int kSureFrames = 16;
constexpr float kFarWeight = 0.3f;
// Another heading than the present one must be better by this many frames to be taken.
constexpr float kSwitchFrames = 6.0f;
// A certain catch weighs this many frames of going out of the way.
constexpr float kRiskFrames = 300.0f;
// A scared ghost that may be elsewhere when the hero gets there costs as many frames as this
// times the chance it is.
constexpr float kMissFrames = 48.0f;
// What a goal out of reach costs, in frames.
constexpr float kOutOfReach = 10000.0f;
// A way this likely to be caught on is not followed any further.
constexpr float kGiveUp = 0.7f;

constexpr std::array<int32_t, 4> kHeadings = {East, South, West, North};

// Far frames count for less: the ghosts have chosen more by then, and the way will be planned
// again many times before.
constexpr float Weight(int t)
{
    return t <= kSureFrames ? 1.0f
                            : 1.0f
                                  - (1.0f - kFarWeight) * static_cast<float>(t - kSureFrames)
                                        / static_cast<float>(kForesight - kSureFrames);
}

int16_t ArrowFor(int32_t heading)
{
    switch (heading) {
    case East: return vk::Right;
    case South: return vk::Down;
    case West: return vk::Left;
    default: return vk::Up;
    }
}

// Steps along open cells of the board, no more than reach, from the cells queued at step 0 on to
// every cell they lead to; -1 where none leads.
void Spread(const Board& board, int reach, std::vector<int>& steps, std::vector<std::size_t>& queue)
{
    const int32_t cols = board.Cols();
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t at = queue[next];
        if (steps[at] >= reach) {
            continue;
        }
        const auto cell = static_cast<int32_t>(at);
        const int32_t col = cell % cols + 1;
        const int32_t row = cell / cols + 1;
        for (const int32_t heading : kHeadings) {
            if (!board.LeadsOn(col, row, heading)) {
                continue;
            }
            const auto toAt = static_cast<std::size_t>(cell + ColumnStep(heading) + RowStep(heading) * cols);
            if (steps[toAt] < 0) {
                steps[toAt] = steps[at] + 1;
                queue.push_back(toAt);
            }
        }
    }
}

// The steps from every open cell of the board whose kind passes the test.
template <typename IsSource>
void StepsFrom(const Board& board, IsSource isSource, int reach, std::vector<int>& steps,
               std::vector<std::size_t>& queue)
{
    const std::vector<uint8_t>& kinds = board.Kinds();
    steps.assign(kinds.size(), -1);
    queue.clear();
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        if (kinds[at] != Wall && isSource(at)) {
            steps[at] = 0;
            queue.push_back(at);
        }
    }
    Spread(board, reach, steps, queue);
}

// Each frame's share of a way's risk, by frame.
constexpr std::array<float, kTimes> kWeights = [] {
    std::array<float, kTimes> weights{};
    for (std::size_t t = 0; t < weights.size(); ++t) {
        weights[t] = Weight(static_cast<int>(t));
    }
    return weights;
}();

}  // namespace

std::size_t Autopilot::CellAt(int32_t x, int32_t y) const
{
    return static_cast<std::size_t>((y / H) * cols + (x / W));
}

bool Autopilot::MapDistances(const GameState& state)
{
    // The ways to the pellets change only when one is eaten.
    const bool bChanged = board.Read(state);
    cols = board.Cols();
    const std::vector<uint8_t>& kinds = board.Kinds();
    const bool bPelletsLeft = board.PelletsLeft();
    const auto anywhere = static_cast<int>(kinds.size());
    if (bChanged) {
        const auto kindIs = [&kinds](int32_t kind) {
            return [&kinds, kind](std::size_t at) { return kinds[at] == kind; };
        };
        // With only power pellets left, they are the pellets to clear the level.
        StepsFrom(board, kindIs(bPelletsLeft ? Pellet : PowerPellet), anywhere, pelletSteps, stepQueue);
        // Most pellets eaten are not power pellets: the ways to those stand.
        if (board.WallsOrPowerChanged()) {
            StepsFrom(board, kindIs(PowerPellet), anywhere, powerSteps, stepQueue);
        }
    }
    // Only ghosts closing in are looked for from the hero.
    const std::size_t heroCell = CellAt(state.Hero.lX, state.Hero.lY);
    heroSteps.assign(kinds.size(), -1);
    stepQueue.clear();
    if (heroCell < kinds.size() && kinds[heroCell] != Wall) {
        heroSteps[heroCell] = 0;
        stepQueue.push_back(heroCell);
    }
    Spread(board, kCloseIn, heroSteps, stepQueue);
    return bPelletsLeft;
}

void Autopilot::Walk(Node& node, int32_t heading, int n, Outlook& outlook) const
{
    // Most steps meet no ghost: those are told at once.
    const bool bClear = forecast.ClearOfStep(node.t, node.lX, node.lY, heading, n);
    for (int i = 1; i <= n; ++i) {
        node.lX += ColumnStep(heading) * kActorStep;
        node.lY += RowStep(heading) * kActorStep;
        ++node.t;
        // A power pellet is eaten before the ghosts' touch is tested, in the same frame.
        if (i == n && KindAt(node.lX, node.lY) == PowerPellet) {
            node.bPowered = true;
        }
        GhostForecast::Meeting meeting;
        if (bClear || !forecast.MeetingAt(node.t, node.lX, node.lY, meeting)) {
            continue;
        }
        if (!node.bPowered) {
            const float weight = kWeights[static_cast<std::size_t>(node.t)];
            for (std::size_t k = 0; k < node.caught.size(); ++k) {
                node.caught[k] = std::max(node.caught[k], meeting.danger[k] * weight);
            }
        }
        const float prey = meeting.prey;
        if (prey > 0.0f) {
            outlook.preyCost = std::min(outlook.preyCost,
                                        static_cast<float>(node.t) + node.risk * kRiskFrames
                                            + (1.0f - std::min(prey, 1.0f)) * kMissFrames);
        }
    }
    float escaped = 1.0f;
    for (const float caught : node.caught) {
        escaped *= 1.0f - std::min(caught, 1.0f);
    }
    node.risk = 1.0f - escaped;
}

void Autopilot::Consider(const Node& node, Outlook& outlook)
{
    const std::size_t cell = CellAt(node.lX, node.lY);
    const float riskCost = node.risk * kRiskFrames;
    const auto t = static_cast<float>(node.t);
    if (pelletSteps[cell] >= 0) {
        outlook.pelletCost = std::min(outlook.pelletCost,
                                      t + riskCost + static_cast<float>(pelletSteps[cell] * kFramesPerStep));
    }
    if (powerSteps[cell] >= 0) {
        outlook.powerCost =
            std::min(outlook.powerCost, t + riskCost + static_cast<float>(powerSteps[cell] * kFramesPerStep));
    }
    outlook.reached = std::max(outlook.reached, node.bPowered ? kForesight : node.t);
    if (node.t >= kForesight || node.bPowered) {
        outlook.survival = std::min(outlook.survival, node.risk);
    }
}

template <typename Enterable, typename Rank, typename Settle>
void Autopilot::Search(const Node& start, const Enterable& enterable, const Rank& rank, const Settle& settle,
                       Outlook& outlook)
{
    // No node is at any cell between two searches: each clears the cells it took up.
    if (firstAt.size() != board.Kinds().size()) {
        firstAt.assign(board.Kinds().size(), kNoNode);
    }
    queue.assign(1, start);
    firstAt[CellAt(start.lX, start.lY)] = 0;
    // The link holding the node at the cell, frame and power of this one, or nullptr.
    const auto linkTo = [&](const Node& node) -> uint32_t* {
        for (uint32_t* link = &firstAt[CellAt(node.lX, node.lY)]; *link != kNoNode;
             link = &queue[*link].nextAt) {
            const Node& there = queue[*link];
            if (there.t == node.t && there.bPowered == node.bPowered) {
                return link;
            }
        }
        return nullptr;
    };
    // Ties go to the farthest ahead.
    const auto later = [](const Waiting& a, const Waiting& b) {
        return a.rank > b.rank || (a.rank == b.rank && a.t < b.t);
    };
    open.assign(1, Waiting{rank(start), start.t, 0});
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), later);
        const std::size_t index = open.back().index;
        open.pop_back();
        const Node node = queue[index];
        if (node.bSuperseded) {
            continue;
        }
        if (settle(node)) {
            break;
        }
        if (node.t >= kForesight || node.bPowered) {
            continue;
        }
        for (const int32_t h : kHeadings) {
            if (!enterable(node.lX + ColumnStep(h) * W, node.lY + RowStep(h) * H)) {
                continue;
            }
            Node to = node;
            Walk(to, h, kFramesPerStep, outlook);
            if (to.risk >= kGiveUp) {
                continue;
            }
            const auto at = static_cast<uint32_t>(queue.size());
            if (uint32_t* link = linkTo(to)) {
                Node& there = queue[*link];
                if (to.risk >= there.risk) {
                    continue;
                }
                there.bSuperseded = true;
                to.nextAt = there.nextAt;
                *link = at;
            } else {
                uint32_t& first = firstAt[CellAt(to.lX, to.lY)];
                to.nextAt = first;
                first = at;
            }
            queue.push_back(to);
            open.push_back({rank(to), to.t, at});
            std::push_heap(open.begin(), open.end(), later);
        }
    }
    for (const Node& taken : queue) {
        firstAt[CellAt(taken.lX, taken.lY)] = kNoNode;
    }
}

bool Autopilot::MayEnter(int32_t x, int32_t y, bool bPowerAllowed) const
{
    const int32_t kind = KindAt(x, y);
    return kind != Wall && (bPowerAllowed || kind != PowerPellet);
}

bool Autopilot::Begin(const GameState& state, int32_t heading, bool bPowerAllowed, Node& start,
                      Outlook& outlook)
{
    const Actor& hero = state.Hero;
    start = Node{hero.lX, hero.lY, 0, false, {}, 0.0f};
    // The first stretch runs to the next cell boundary in this heading.
    int n = kFramesPerStep;
    if (!AtCellBoundary(hero)) {
        const int32_t along = ColumnStep(heading) != 0 ? hero.lX : hero.lY;
        const int32_t into = along % W;
        const bool growing = ColumnStep(heading) + RowStep(heading) > 0;
        n = (growing ? W - into : into) / kActorStep;
    }
    if (!MayEnter(hero.lX + ColumnStep(heading) * kActorStep * n,
                  hero.lY + RowStep(heading) * kActorStep * n,
                  bPowerAllowed)) {
        return false;
    }
    Walk(start, heading, n, outlook);
    if (start.risk >= kGiveUp) {
        return false;
    }
    // No way goes nearer a pellet than its first step does: each step on takes as many frames as
    // it saves, and risk only grows.
    Consider(start, outlook);
    return true;
}

void Autopilot::ExploreOn(const Node& start, bool bPowerAllowed, bool bHunting, Outlook& outlook)
{
    const auto enterable = [&](int32_t x, int32_t y) { return MayEnter(x, y, bPowerAllowed); };
    // Risk only grows along a way: the ways are taken up least risky first, and the first to last
    // to the end of the forecast is the safest.
    Search(
        start,
        enterable,
        [](const Node& node) { return node.risk; },
        [&](const Node& node) {
            outlook.reached = std::max(outlook.reached, node.bPowered ? kForesight : node.t);
            if (node.t >= kForesight || node.bPowered) {
                outlook.survival = node.risk;
                return true;
            }
            return false;
        },
        outlook);
    if (bHunting) {
        // A meeting costs at least the frames to the first the prey can be reached in, the risk of
        // the way to it, and the chance of a miss no meeting after it can make smaller.
        const auto cost = [this](const Node& node) {
            const int first = forecast.FirstPreyFrame(node.t, node.lX, node.lY);
            if (first > kForesight) {
                return kHopeless;
            }
            return static_cast<float>(first) + node.risk * kRiskFrames
                   + (1.0f - std::min(forecast.PreyAfter(node.t), 1.0f)) * kMissFrames;
        };
        Search(
            start,
            enterable,
            cost,
            [&](const Node& node) { return cost(node) >= outlook.preyCost; },
            outlook);
    }
}

int16_t Autopilot::ChooseArrow(const GameState& state)
{
    const Actor& hero = state.Hero;
    const bool bPelletsLeft = MapDistances(state);
    forecast.Forecast(state, board, frame, kForesight, habits.ChaseChances(state.iLevel));

    bool bAnyScared = false;
    bool bClosingIn = false;
    for (const Actor& ghost : state.Ghosts) {
        bAnyScared = bAnyScared || ghost.bScared;
        const int steps = heroSteps[CellAt(ghost.lX, ghost.lY)];
        if (!ghost.bScared && steps >= 0 && steps <= kCloseIn) {
            bClosingIn = true;
        }
    }
    const bool bHunting = bAnyScared && state.iPowerTimer > GhostForecast::kPreyMargin;
    const bool bWantPower = !bAnyScared && bClosingIn;

    std::array<int32_t, 5> candidates{};
    std::size_t count = 0;
    if (AtCellBoundary(hero)) {
        for (const int32_t heading : std::array<int32_t, 5>{hero.lHeading, East, South, West, North}) {
            if (std::find(
                    candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count), heading)
                == candidates.begin() + static_cast<std::ptrdiff_t>(count)) {
                candidates[count++] = heading;
            }
        }
    } else {
        // Between cells only a reversal takes effect.
        candidates[count++] = hero.lHeading;
        candidates[count++] = Opposite(hero.lHeading);
    }

    // The goal of the moment: a scared ghost, a power pellet near enough, or else a pellet.
    std::array<Outlook, 5> outlooks{};
    const auto anyBelow = [&](float Outlook::*cost, float limit) {
        return std::any_of(outlooks.begin(),
                           outlooks.begin() + static_cast<std::ptrdiff_t>(count),
                           [&](const Outlook& o) { return o.*cost < limit; });
    };
    const auto goalOf = [&]() {
        if (bHunting && anyBelow(&Outlook::preyCost, kHopeless)) {
            return &Outlook::preyCost;
        }
        if (bWantPower && anyBelow(&Outlook::powerCost, static_cast<float>(kPowerReach * kFramesPerStep))) {
            return &Outlook::powerCost;
        }
        return &Outlook::pelletCost;
    };
    // Ways with a survivable end by their cost; failing those, the way lasting longest. A goal out
    // of reach costs the same for every way, so the risk still tells them apart.
    const auto bias = [&](std::size_t i) { return candidates[i] == hero.lHeading ? 0.0f : kSwitchFrames; };
    // What a heading scores if its survivable way is caught on with this risk.
    const auto scoreWith = [&](std::size_t i, float Outlook::*goal, float risk) {
        return std::pair{0, risk * kRiskFrames + std::min(outlooks[i].*goal, kOutOfReach) + bias(i)};
    };
    const auto scoreOf = [&](std::size_t i, float Outlook::*goal) {
        const Outlook& o = outlooks[i];
        if (o.survival >= kHopeless) {
            return std::pair{1, bias(i) - static_cast<float>(o.reached)};
        }
        return scoreWith(i, goal, o.survival);
    };
    const auto choosable = [&](std::size_t i) {
        const int32_t x = hero.lX + ColumnStep(candidates[i]) * W;
        const int32_t y = hero.lY + RowStep(candidates[i]) * H;
        return !AtCellBoundary(hero) || KindAt(x, y) != Wall;
    };

    const auto explore = [&](bool bPowerAllowed) {
        std::array<Node, 5> starts{};
        std::array<bool, 5> bBegun{};
        for (std::size_t i = 0; i < count; ++i) {
            outlooks[i] = Outlook{};
            bBegun[i] = Begin(state, candidates[i], bPowerAllowed, starts[i], outlooks[i]);
        }
        if (bHunting) {
            for (std::size_t i = 0; i < count; ++i) {
                if (bBegun[i]) {
                    ExploreOn(starts[i], bPowerAllowed, true, outlooks[i]);
                }
            }
            return;
        }
        // Not hunting, every goal's cost is known from the first stretches, and no way is less
        // risky than its first stretch: a heading scoring no better with that risk than one
        // explored already is not chosen, and its ways on are not taken up. The likeliest best
        // goes first.
        const auto goal = goalOf();
        const auto boundOf = [&](std::size_t i) { return scoreWith(i, goal, starts[i].risk); };
        std::array<std::size_t, 5> order{};
        std::array<bool, 5> bKnown{};
        for (std::size_t i = 0; i < count; ++i) {
            order[i] = i;
            bKnown[i] = !bBegun[i];
        }
        // Sorted in place, of equals the first first: a library sort of five would ask for a
        // buffer every plan.
        const auto before = [&](std::size_t a, std::size_t b) {
            return bBegun[a] && (!bBegun[b] || boundOf(a) < boundOf(b));
        };
        for (std::size_t at = 1; at < count; ++at) {
            for (std::size_t k = at; k > 0 && before(order[k], order[k - 1]); --k) {
                std::swap(order[k], order[k - 1]);
            }
        }
        for (std::size_t at = 0; at < count; ++at) {
            const std::size_t i = order[at];
            if (!bBegun[i]) {
                continue;
            }
            const auto bound = boundOf(i);
            bool bBeaten = false;
            for (std::size_t j = 0; j < count; ++j) {
                const bool bKnownBetter =
                    bKnown[j] && choosable(j)
                    && (scoreOf(j, goal) < bound || (scoreOf(j, goal) == bound && j < i));
                bBeaten = bBeaten || bKnownBetter;
            }
            if (!bBeaten) {
                ExploreOn(starts[i], bPowerAllowed, false, outlooks[i]);
                bKnown[i] = true;
            }
        }
    };
    const bool bPowerAllowed = bWantPower || !bPelletsLeft;
    explore(bPowerAllowed);
    const bool bAnySurvives = std::any_of(outlooks.begin(),
                                          outlooks.begin() + static_cast<std::ptrdiff_t>(count),
                                          [](const Outlook& o) { return o.survival < kHopeless; });
    if (!bAnySurvives && !bPowerAllowed) {
        // Cornered: a power pellet may be the way out.
        explore(true);
    }

    const auto goal = goalOf();
    std::size_t best = count;
    std::pair<int, float> bestScore{};
    for (std::size_t i = 0; i < count; ++i) {
        if (!choosable(i)) {
            continue;
        }
        const auto scored = scoreOf(i, goal);
        if (best == count || scored < bestScore) {
            bestScore = scored;
            best = i;
        }
    }
    return ArrowFor(best == count ? hero.lHeading : candidates[best]);
}

bool Autopilot::NeedsPlan(const GameState& state) const
{
    if (!bSeen || AtCellBoundary(state.Hero)) {
        return true;
    }
    // Moved one step, or stood: anything else is a new life or level.
    const auto movedOn = [](const Actor& was, const Actor& is) {
        const int32_t dx = is.lX - was.lX;
        const int32_t dy = is.lY - was.lY;
        return (dx == 0 || dy == 0) && std::abs(dx + dy) <= kActorStep;
    };
    if (!movedOn(lastSeen.hero, state.Hero)) {
        return true;
    }
    for (std::size_t k = 0; k < lastSeen.ghosts.size(); ++k) {
        const Actor& was = lastSeen.ghosts[k];
        const Actor& is = state.Ghosts[k];
        const bool bChose = AtCellBoundary(was) && state.Grid.Contains(CellColumn(was), CellRow(was))
                            && state.Grid(CellColumn(was), CellRow(was)).bJunction;
        if (bChose || was.bScared != is.bScared || was.lHeading != is.lHeading || !movedOn(was, is)) {
            return true;
        }
    }
    return false;
}

bool Autopilot::HoldsArrow(const GameState& state, int16_t vkCode)
{
    if (vkCode == vk::Up) {
        ++frame;
        if (bSeen) {
            habits.Watch(lastSeen, state);
        }
        if (NeedsPlan(state)) {
            chosenArrow = ChooseArrow(state);
        }
        bSeen = true;
        lastSeen = GlimpseOf(state);
    }
    return vkCode == chosenArrow;
}

}  // namespace chomper::autopilot
