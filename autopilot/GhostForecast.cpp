#include "autopilot/GhostForecast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "autopilot/ChaseHabits.h"
#include "rules/Heading.h"

namespace chomper::autopilot {

namespace {

bool OpenAt(const GameState& state, int32_t col, int32_t row)
{
    return state.Grid.Contains(col, row) && state.Grid(col, row).lKind != Wall;
}

// How far the chance a ghost chases may move from the one its course was followed with before
// the course is followed again: every choice seen moves it a little.
constexpr float kChaseDrift = 0.05f;

bool SameCourse(const Actor& a, const Actor& b)
{
    return a.lX == b.lX && a.lY == b.lY && a.lHeading == b.lHeading;
}

}  // namespace

std::size_t GhostForecast::Point(int32_t x, int32_t y) const
{
    return static_cast<std::size_t>(y / kPointSize) * static_cast<std::size_t>(lPointsAcross)
           + static_cast<std::size_t>(x / kPointSize);
}

void GhostForecast::Choices(const GameState& state, const Place& at, float chase, int32_t chased,
                            std::vector<Place>& out) const
{
    out.clear();
    const int32_t col = at.lX / W + 1;
    const int32_t row = at.lY / H + 1;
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

template <typename Visit>
void GhostForecast::ForBox(int32_t px, int32_t py, uint32_t parity, Visit visit) const
{
    const int32_t left = std::max(0, px - kTouchPoints);
    const int32_t right = std::min(lPointsAcross - 1, px + kTouchPoints);
    const int32_t top = std::max(0, py - kTouchPoints);
    const int32_t bottom = std::min(lPointsDown - 1, py + kTouchPoints);
    // The hero stands only on the lines through the cells' corners: a whole row of points on a
    // horizontal line, a whole column on a vertical one, and nothing elsewhere.
    for (int32_t y = top; y <= bottom; ++y) {
        if (y % kCellPoints == 0) {
            for (int32_t x = left; x <= right; ++x) {
                if (static_cast<uint32_t>(x + y) % 2 == parity) {
                    visit(LinePoint(x, y));
                }
            }
        } else {
            for (int32_t x = left + (kCellPoints - left % kCellPoints) % kCellPoints; x <= right;
                 x += kCellPoints) {
                if (static_cast<uint32_t>(x + y) % 2 == parity) {
                    visit(LinePoint(x, y));
                }
            }
        }
    }
}

float GhostForecast::Peak(uint32_t frame, const FrameSpots& spots)
{
    ++peakStamp;
    float peak = 0.0f;
    const uint32_t parity = (lParity + frame) % 2;
    for (const FrameSpots::Spot& spot : spots.Spots()) {
        ForBox(spot.px, spot.py, parity, [&](std::size_t point) {
            if (peakStamps[point] != peakStamp) {
                peakStamps[point] = peakStamp;
                peakSums[point] = 0.0f;
            }
            peakSums[point] += spot.chance;
            peak = std::max(peak, peakSums[point]);
        });
    }
    return peak;
}

bool GhostForecast::ChasesHold(const Course& course, const GameState& state) const
{
    return std::all_of(course.chased.begin(), course.chased.end(), [&](const Chased& chased) {
        const Actor& hero = heroPath[(chased.frame - 1) % kSlots];
        return ChaseHeading(state, chased.col, chased.row, CellColumn(hero), CellRow(hero)) == chased.heading;
    });
}

bool GhostForecast::Holds(const Course& course, const Actor& ghost, const GameState& state, uint32_t frame,
                          float chase) const
{
    if (!course.bFollowed || frame < course.start || frame - course.start >= course.sure.size()) {
        return false;
    }
    const Place& there = course.sure[frame - course.start];
    if (there.lX != ghost.lX || there.lY != ghost.lY || there.lHeading != ghost.lHeading
        || ghost.bScared != course.bScared) {
        return false;
    }
    if (course.bScared && static_cast<int64_t>(state.iPowerTimer) + frame != course.powerEnds) {
        return false;
    }
    // How often it chases is learnt as the ghosts choose: a course stands until that has moved
    // far enough to matter.
    return std::abs(chase - course.chase) <= kChaseDrift;
}

void GhostForecast::Follow(const GameState& state, std::size_t ghost, uint32_t frame, uint32_t last)
{
    Course& course = courses[ghost];
    for (uint32_t f = course.end + 1; f <= last; ++f) {
        placesAt.Clear();
        const Actor& hero = heroPath[(f - 1) % kSlots];
        const int32_t heroCol = CellColumn(hero);
        const int32_t heroRow = CellRow(hero);
        // The power runs down before the ghosts move, and a ghost it leaves is no longer scared.
        const int64_t powerLeft = course.powerEnds - f;
        const bool bScared = course.bScared && powerLeft > 0;
        next.clear();
        // Takes a place one step on its heading, where the maze goes on.
        const auto advance = [&](const Place& choice) {
            const Place to{choice.lX + ColumnStep(choice.lHeading) * kActorStep,
                           choice.lY + RowStep(choice.lHeading) * kActorStep,
                           choice.lHeading,
                           choice.chance};
            if (to.lX < 0 || to.lY < 0 || to.lX / kPointSize >= lPointsAcross
                || to.lY / kPointSize >= lPointsDown) {
                return;
            }
            const auto key =
                static_cast<uint32_t>(Point(to.lX, to.lY) * 4 + static_cast<std::size_t>(to.lHeading & 3));
            if (const uint32_t* index = placesAt.Find(key)) {
                next[*index].chance += to.chance;
                return;
            }
            placesAt.Add(key, static_cast<uint32_t>(next.size()));
            next.push_back(to);
        };
        for (const Place& at : course.places) {
            const int32_t col = at.lX / W + 1;
            const int32_t row = at.lY / H + 1;
            if (at.lX % W != 0 || at.lY % H != 0 || !OpenAt(state, col, row)
                || !state.Grid(col, row).bJunction) {
                advance(at);
                continue;
            }
            const float chase = bScared ? 0.0f : course.chase;
            int32_t chased = -1;
            if (chase > 0) {
                chased = ChaseHeading(state, col, row, heroCol, heroRow);
                course.chased.push_back({f, col, row, chased});
            }
            Choices(state, at, chase, chased, choices);
            for (const Place& choice : choices) {
                advance(choice);
            }
        }
        const uint32_t slot = f % kSlots;
        FrameSpots& spots = course.spots[slot];
        spots.Clear();
        course.prey[slot] = bScared;
        // A scared ghost is no prey once too little power is left to get away after the meeting.
        if (!bScared || powerLeft > kPreyMargin) {
            // Where the hero cannot be by frame f, it meets nothing.
            const int32_t heroReach =
                static_cast<int32_t>(f - frame) * kActorStep + 2 * kTouchPoints * kPointSize;
            for (const Place& at : next) {
                if (std::abs(at.lX - state.Hero.lX) + std::abs(at.lY - state.Hero.lY) <= heroReach) {
                    spots.Add({static_cast<int16_t>(at.lX / kPointSize),
                               static_cast<int16_t>(at.lY / kPointSize),
                               at.chance});
                }
            }
        }
        // Only prey is looked for by how likely it is at most.
        course.peaks[slot] = bScared ? Peak(f, spots) : 0.0f;
        course.places.swap(next);
        course.bSure = course.bSure && course.places.size() == 1;
        if (course.bSure) {
            course.sure.push_back(course.places.front());
        }
    }
    course.end = std::max(course.end, last);
}

void GhostForecast::Forecast(const GameState& state, uint32_t frame, int frames,
                             const std::array<float, kGhosts>& chases)
{
    lFrames = std::clamp(frames, 0, kMostFrames);
    lFrame = frame;
    const std::size_t cellsAcross = static_cast<std::size_t>(state.Grid.Cols());
    const std::size_t frameSize = cellsAcross * static_cast<std::size_t>(state.Grid.Rows()) * kLinePoints;
    if (cellsAcross != lCellsAcross || frameSize != lFrameSize) {
        lCellsAcross = cellsAcross;
        lFrameSize = frameSize;
        lPointsAcross = state.Grid.Cols() * kCellPoints;
        lPointsDown = state.Grid.Rows() * kCellPoints;
        peakSums.assign(lFrameSize, 0.0f);
        peakStamps.assign(lFrameSize, 0);
        peakStamp = 0;
        for (Course& course : courses) {
            course.bFollowed = false;
        }
    }

    // A hero that stood a frame stands on points of the other parity from then on: the most prey
    // was read on the points it could no longer stand on.
    const uint32_t parity =
        (static_cast<uint32_t>(state.Hero.lX / kPointSize + state.Hero.lY / kPointSize) + frame) % 2;
    if (parity != lParity) {
        lParity = parity;
        for (Course& course : courses) {
            course.bFollowed = false;
        }
    }

    // The hero goes on as the path foresaw, or the path starts again where it is.
    const bool bHeroOnPath =
        bHeroPath && frame >= heroFrom && frame <= heroTo && SameCourse(heroPath[frame % kSlots], state.Hero);
    if (!bHeroOnPath) {
        heroPath[frame % kSlots] = state.Hero;
        heroTo = frame;
        bHeroPath = true;
    }
    heroFrom = frame;
    for (; heroTo < frame + static_cast<uint32_t>(lFrames); ++heroTo) {
        Actor hero = heroPath[heroTo % kSlots];
        if (!AtCellBoundary(hero)
            || OpenAt(state,
                      CellColumn(hero) + ColumnStep(hero.lHeading),
                      CellRow(hero) + RowStep(hero.lHeading))) {
            StepActor(hero);
        }
        heroPath[(heroTo + 1) % kSlots] = hero;
    }

    for (std::size_t k = 0; k < kGhosts; ++k) {
        Course& course = courses[k];
        const Actor& ghost = state.Ghosts[k];
        // The ghosts chase where the hero goes: with the hero off its path, a course holds only
        // where each chase it foresaw goes the same way.
        if (!Holds(course, ghost, state, frame, chases[k]) || (!bHeroOnPath && !ChasesHold(course, state))) {
            const Place here{ghost.lX, ghost.lY, ghost.lHeading, 1.0f};
            course.bFollowed = true;
            course.start = frame;
            course.end = frame;
            course.bScared = ghost.bScared;
            course.powerEnds = static_cast<int64_t>(state.iPowerTimer) + frame;
            course.chase = chases[k];
            course.sure.assign(1, here);
            course.bSure = true;
            course.places.assign(1, here);
            course.chased.clear();
        }
        Follow(state, k, frame, frame + static_cast<uint32_t>(lFrames));
    }
    preyAfter[static_cast<std::size_t>(lFrames)] = 0.0f;
    for (int t = lFrames; t >= 1; --t) {
        const uint32_t slot = (frame + static_cast<uint32_t>(t)) % kSlots;
        touched[slot] = FrameSpots::Bounds{};
        float prey = 0.0f;
        for (const Course& course : courses) {
            touched[slot].Take(course.spots[slot].Touched());
            prey += course.prey[slot] ? course.peaks[slot] : 0.0f;
        }
        preyAfter[static_cast<std::size_t>(t - 1)] = std::max(preyAfter[static_cast<std::size_t>(t)], prey);
    }
}

}  // namespace chomper::autopilot
