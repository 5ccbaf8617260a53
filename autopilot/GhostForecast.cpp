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

void GhostForecast::Mark(int t, const Place& at, bool bScared, int32_t powerLeft)
{
    const int32_t px = at.lX / kPointSize;
    const int32_t py = at.lY / kPointSize;
    const std::size_t frame = FrameStart(t);
    for (int32_t y = std::max(0, py - kTouchPoints); y <= std::min(lPointsDown - 1, py + kTouchPoints); ++y) {
        for (int32_t x = std::max(0, px - kTouchPoints); x <= std::min(lPointsAcross - 1, px + kTouchPoints);
             ++x) {
            const std::size_t point = frame + static_cast<std::size_t>(y * lPointsAcross + x);
            if (!bScared) {
                danger[point] += at.chance;
            } else if (powerLeft > kPreyMargin) {
                prey[point] = 1;
            }
        }
    }
}

float GhostForecast::Danger(int t, int32_t x, int32_t y) const
{
    return t < 1 || t > lFrames ? 0.0f : danger[FrameStart(t) + Point(x, y)];
}

bool GhostForecast::Prey(int t, int32_t x, int32_t y) const
{
    return t >= 1 && t <= lFrames && prey[FrameStart(t) + Point(x, y)] != 0;
}

void GhostForecast::Forecast(const GameState& state, int frames)
{
    lFrames = frames;
    lPointsAcross = state.Grid.Cols() * kCellPoints;
    lPointsDown = state.Grid.Rows() * kCellPoints;
    lHeroCol = CellColumn(state.Hero);
    lHeroRow = CellRow(state.Hero);
    const auto points = static_cast<std::size_t>(lPointsAcross * lPointsDown);
    danger.assign(points * static_cast<std::size_t>(frames), 0.0f);
    prey.assign(points * static_cast<std::size_t>(frames), 0);
    seenAt.assign(points * 4, -1);
    seenIndex.assign(points * 4, 0);
    const float chase = std::max(
        kLeastChase, std::min(1.0f, (kFirstRank + static_cast<float>(state.iLevel - 1)) * kChasePerRank));

    int ghostIndex = 0;
    for (const Actor& ghost : state.Ghosts) {
        const int firstStamp = ghostIndex++ * (frames + 1);
        now.assign(1, Place{ghost.lX, ghost.lY, ghost.lHeading, 1.0f});
        for (int t = 1; t <= frames; ++t) {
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
                    if (seenAt[key] == firstStamp + t) {
                        next[seenIndex[key]].chance += to.chance;
                        continue;
                    }
                    seenAt[key] = firstStamp + t;
                    seenIndex[key] = next.size();
                    next.push_back(to);
                }
            }
            for (const Place& at : next) {
                Mark(t, at, bScared, powerLeft);
            }
            now.swap(next);
        }
    }
}

}  // namespace chomper::autopilot
