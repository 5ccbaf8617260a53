#include "autopilot/GhostForecast.h"

#include <algorithm>
#include <cstdlib>

#include "rules/Heading.h"

namespace chomper::autopilot {

namespace {

constexpr int32_t kPointSize = kActorStep;
constexpr int32_t kCellPoints = W / kPointSize;
// Actors touch with their corners this many points apart or fewer on both axes.
constexpr int32_t kTouchPoints = 16 / kPointSize;
// Ghosts chase more often level by level: on average a rank of 1.5 at the first, one more for
// every level after it, a chase at a junction for a rank's worth in ten.
constexpr float kFirstRank = 1.5f;
constexpr float kChasePerRank = 0.1f;
// The chase is assumed at least this likely, so that it is never ruled out.
constexpr float kLeastChase = 0.15f;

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

std::size_t GhostForecast::FrameStart(int t) const
{
    return static_cast<std::size_t>(t - 1) * static_cast<std::size_t>(lPointsAcross * lPointsDown);
}

void GhostForecast::Choices(const GameState& state, const Place& at, float chase,
                            std::vector<Place>& out) const
{
    out.clear();
    const int32_t col = at.lX / W + 1;
    const int32_t row = at.lY / H + 1;
    int32_t chased = -1;
    // The chase as the rules take it: the longer axis first, towards the hero's cell.
    if (chase > 0) {
        const int32_t dx = lHeroCol - col;
        const int32_t dy = lHeroRow - row;
        const int32_t alongX = dx <= 0 ? West : East;
        const int32_t alongY = dy <= 0 ? North : South;
        const bool xFirst = std::abs(dx) > std::abs(dy);
        for (const int32_t heading : {xFirst ? alongX : alongY, xFirst ? alongY : alongX}) {
            if (OpenAt(state, col + ColumnStep(heading), row + RowStep(heading))) {
                chased = heading;
                break;
            }
        }
    }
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

void GhostForecast::Add(std::size_t at, float chance, bool bScared, bool bPrey)
{
    Touch& touch = touches[at];
    if (touch.stamp != stamp) {
        touch = Touch{stamp, 0.0f, false};
    }
    if (!bScared) {
        touch.danger += chance;
    } else if (bPrey) {
        touch.bPrey = true;
    }
}

void GhostForecast::Mark(int t, const Place& at, bool bScared, int32_t powerLeft)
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
        Add(frame + static_cast<std::size_t>(y * lPointsAcross + x), at.chance, bScared, bPrey);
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
    const Touch& touch = touches[FrameStart(t) + Point(x, y)];
    return touch.stamp == stamp ? &touch : nullptr;
}

float GhostForecast::Danger(int t, int32_t x, int32_t y) const
{
    const Touch* touch = TouchAt(t, x, y);
    return touch == nullptr ? 0.0f : touch->danger;
}

bool GhostForecast::Prey(int t, int32_t x, int32_t y) const
{
    const Touch* touch = TouchAt(t, x, y);
    return touch != nullptr && touch->bPrey;
}

void GhostForecast::Forecast(const GameState& state, int frames)
{
    lFrames = frames;
    lPointsAcross = state.Grid.Cols() * kCellPoints;
    lPointsDown = state.Grid.Rows() * kCellPoints;
    lHeroCol = CellColumn(state.Hero);
    lHeroRow = CellRow(state.Hero);
    const auto points = static_cast<std::size_t>(lPointsAcross * lPointsDown);
    // Sized for the largest maze and look-ahead so far; stamps instead of clearing.
    if (touches.size() < points * static_cast<std::size_t>(frames)) {
        touches.resize(points * static_cast<std::size_t>(frames));
    }
    if (seenAt.size() < points * 4) {
        seenAt.resize(points * 4, 0);
        seenIndex.resize(points * 4, 0);
    }
    ++stamp;
    const float chase = std::max(
        kLeastChase, std::min(1.0f, (kFirstRank + static_cast<float>(state.iLevel - 1)) * kChasePerRank));

    for (const Actor& ghost : state.Ghosts) {
        now.assign(1, Place{ghost.lX, ghost.lY, ghost.lHeading, 1.0f});
        for (int t = 1; t <= frames; ++t) {
            ++placeStamp;
            // The power runs down before the ghosts move, and a ghost it leaves is no longer scared.
            const int32_t powerLeft = state.iPowerTimer - t;
            const bool bScared = ghost.bScared && powerLeft > 0;
            next.clear();
            for (const Place& at : now) {
                const int32_t col = at.lX / W + 1;
                const int32_t row = at.lY / H + 1;
                if (at.lX % W == 0 && at.lY % H == 0 && OpenAt(state, col, row)
                    && state.Grid(col, row).bJunction) {
                    Choices(state, at, bScared ? 0.0f : chase, choices);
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
                    Mark(t, at, bScared, powerLeft);
                }
            }
            now.swap(next);
        }
    }
}

}  // namespace chomper::autopilot
