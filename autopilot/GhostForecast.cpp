#include "autopilot/GhostForecast.h"

#include <algorithm>
#include <cstdlib>

#include "autopilot/ChaseHabits.h"
#include "rules/Heading.h"

namespace chomper::autopilot {

namespace {

constexpr int32_t kPointSize = kActorStep;
constexpr int32_t kCellPoints = W / kPointSize;
// Actors touch with their corners this many points apart or fewer on both axes.
constexpr int32_t kTouchPoints = 16 / kPointSize;
// The points of a cell the hero can stand on: its top row and its left column.
constexpr std::size_t kLinePoints = 2 * kCellPoints - 1;
constexpr auto kCellPointsAcross = static_cast<uint32_t>(kCellPoints);
bool OpenAt(const GameState& state, int32_t col, int32_t row)
{
    return state.Grid.Contains(col, row) && state.Grid(col, row).lKind != Wall;
}

}  // namespace

std::size_t GhostForecast::Point(int32_t x, int32_t y) const
{
    return static_cast<std::size_t>(y / kPointSize) * static_cast<std::size_t>(lPointsAcross)
           + static_cast<std::size_t>(x / kPointSize);
}

std::size_t GhostForecast::LinePoint(int32_t px, int32_t py) const
{
    const auto across = static_cast<uint32_t>(px);
    const auto down = static_cast<uint32_t>(py);
    const std::size_t cell = (down / kCellPointsAcross) * lCellsAcross + across / kCellPointsAcross;
    const uint32_t inRow = across % kCellPointsAcross;
    const uint32_t inColumn = down % kCellPointsAcross;
    return cell * kLinePoints + (inColumn == 0 ? inRow : kCellPointsAcross - 1 + inColumn);
}

std::size_t GhostForecast::FrameStart(int t) const { return static_cast<std::size_t>(t - 1) * lFrameSize; }

void GhostForecast::Choices(const GameState& state, const Place& at, float chase,
                            std::vector<Place>& out) const
{
    out.clear();
    const int32_t col = at.lX / W + 1;
    const int32_t row = at.lY / H + 1;
    const int32_t chased = chase > 0 ? ChaseHeading(state, col, row, lHeroCol, lHeroRow) : -1;
    const float wander = chased < 0 ? 1.0f : 1.0f - chase;
    for (const int32_t heading : {East, South, West, North}) {
        if (heading != Opposite(at.lHeading)
            && OpenAt(state, col + ColumnStep(heading), row + RowStep(heading))) {
            out.push_back({at.lX, at.lY, heading, 0.0f});
        }
    }
    for (Place& place : out) {
        place.chance = at.chance * wander / static_cast<float>(out.size());
    }
    if (chased >= 0) {
        const auto same =
            std::find_if(out.begin(), out.end(), [&](const Place& p) { return p.lHeading == chased; });
        if (same != out.end()) {
            same->chance += at.chance * chase;
        } else {
            out.push_back({at.lX, at.lY, chased, at.chance * chase});
        }
    }
}

void GhostForecast::Add(std::size_t at, std::size_t ghost, float chance, bool bScared, bool bPrey)
{
    Touch& touch = touches[at];
    if (touch.stamp != stamp) {
        touch = Touch{stamp, {}, 0.0f};
    }
    if (!bScared) {
        touch.danger[ghost] += chance;
    } else if (bPrey) {
        touch.prey += chance;
    }
}

void GhostForecast::Mark(int t, std::size_t ghost, const Place& at, bool bScared, int32_t powerLeft)
{
    const bool bPrey = powerLeft > kPreyMargin;
    if (bScared && !bPrey) {
        return;
    }
    const int32_t px = at.lX / kPointSize;
    const int32_t py = at.lY / kPointSize;
    const int32_t left = std::max(0, px - kTouchPoints);
    const int32_t right = std::min(lPointsAcross - 1, px + kTouchPoints);
    const int32_t top = std::max(0, py - kTouchPoints);
    const int32_t bottom = std::min(lPointsDown - 1, py + kTouchPoints);
    const std::size_t frame = FrameStart(t);
    const auto add = [&](int32_t x, int32_t y) {
        Add(frame + LinePoint(x, y), ghost, at.chance, bScared, bPrey);
    };
    // The hero stands only on the lines through the cells' corners: a whole row of points on a
    // horizontal line, a whole column on a vertical one, and nothing elsewhere.
    for (int32_t y = top; y <= bottom; ++y) {
        if (y % kCellPoints == 0) {
            for (int32_t x = left; x <= right; ++x) {
                add(x, y);
            }
        } else {
            for (int32_t x = left + (kCellPoints - left % kCellPoints) % kCellPoints; x <= right;
                 x += kCellPoints) {
                add(x, y);
            }
        }
    }
}

const GhostForecast::Touch* GhostForecast::TouchAt(int t, int32_t x, int32_t y) const
{
    if (t < 1 || t > lFrames) {
        return nullptr;
    }
    const int32_t px = x / kPointSize;
    const int32_t py = y / kPointSize;
    // Off the lines through the cells' corners no hero stands and nothing is marked.
    if (px % kCellPoints != 0 && py % kCellPoints != 0) {
        return nullptr;
    }
    const Touch& touch = touches[FrameStart(t) + LinePoint(px, py)];
    return touch.stamp == stamp ? &touch : nullptr;
}

void GhostForecast::Forecast(const GameState& state, int frames, const std::array<float, kGhosts>& chases)
{
    lFrames = frames;
    lPointsAcross = state.Grid.Cols() * kCellPoints;
    lPointsDown = state.Grid.Rows() * kCellPoints;
    const auto points = static_cast<std::size_t>(lPointsAcross * lPointsDown);
    lCellsAcross = static_cast<std::size_t>(state.Grid.Cols());
    lFrameSize = lCellsAcross * static_cast<std::size_t>(state.Grid.Rows()) * kLinePoints;
    // Sized for the largest maze and look-ahead so far; stamps instead of clearing.
    if (touches.size() < lFrameSize * static_cast<std::size_t>(frames)) {
        touches.resize(lFrameSize * static_cast<std::size_t>(frames));
    }
    if (seenAt.size() < points * 4) {
        seenAt.resize(points * 4, 0);
        seenIndex.resize(points * 4, 0);
    }
    ++stamp;
    for (std::size_t k = 0; k < kGhosts; ++k) {
        const Actor& ghost = state.Ghosts[k];
        now.assign(1, Place{ghost.lX, ghost.lY, ghost.lHeading, 1.0f});
        Actor hero = state.Hero;
        for (int t = 1; t <= frames; ++t) {
            ++placeStamp;
            // The ghosts chase the hero's cell before its move in the frame.
            lHeroCol = CellColumn(hero);
            lHeroRow = CellRow(hero);
            if (!AtCellBoundary(hero)
                || OpenAt(state, lHeroCol + ColumnStep(hero.lHeading), lHeroRow + RowStep(hero.lHeading))) {
                StepActor(hero);
            }
            // The power runs down before the ghosts move, and a ghost it leaves is no longer scared.
            const int32_t powerLeft = state.iPowerTimer - t;
            const bool bScared = ghost.bScared && powerLeft > 0;
            next.clear();
            for (const Place& at : now) {
                const int32_t col = at.lX / W + 1;
                const int32_t row = at.lY / H + 1;
                if (at.lX % W == 0 && at.lY % H == 0 && OpenAt(state, col, row)
                    && state.Grid(col, row).bJunction) {
                    Choices(state, at, bScared ? 0.0f : chases[k], choices);
                } else {
                    choices.assign(1, at);
                }
                for (const Place& choice : choices) {
                    const Place to{choice.lX + ColumnStep(choice.lHeading) * kActorStep,
                                   choice.lY + RowStep(choice.lHeading) * kActorStep,
                                   choice.lHeading,
                                   choice.chance};
                    if (to.lX < 0 || to.lY < 0 || to.lX / kPointSize >= lPointsAcross
                        || to.lY / kPointSize >= lPointsDown) {
                        continue;
                    }
                    const std::size_t key =
                        Point(to.lX, to.lY) * 4 + static_cast<std::size_t>(to.lHeading & 3);
                    if (seenAt[key] == placeStamp) {
                        next[seenIndex[key]].chance += to.chance;
                        continue;
                    }
                    seenAt[key] = placeStamp;
                    seenIndex[key] = next.size();
                    next.push_back(to);
                }
            }
            // Where the hero cannot be by frame t, nothing is marked.
            const int32_t heroReach = t * kActorStep + 2 * kTouchPoints * kPointSize;
            for (const Place& at : next) {
                if (std::abs(at.lX - state.Hero.lX) + std::abs(at.lY - state.Hero.lY) <= heroReach) {
                    Mark(t, k, at, bScared, powerLeft);
                }
            }
            now.swap(next);
        }
    }
}

}  // namespace chomper::autopilot
