#include "autopilot/GhostForecast.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "autopilot/ChaseHabits.h"
#include "rules/Heading.h"

namespace chomper::autopilot {

namespace {

// How far the chance a ghost chases may move from the one its course was followed with before
// the course is followed again: every choice seen moves it a little.
constexpr float kChaseDrift = 0.05f;

bool SameCourse(const Actor& a, const Actor& b)
{
    return a.lX == b.lX && a.lY == b.lY && a.lHeading == b.lHeading;
}

}  // namespace

GhostForecast::Choice GhostForecast::Choices(const Board& board, const Place& at, float chase, int32_t chased)
{
    Choice out;
    const int32_t col = at.lX / W + 1;
    const int32_t row = at.lY / H + 1;
    const float wander = chased < 0 ? 1.0f : 1.0f - chase;
    // The ways on but back, East first as the headings go.
    static_assert(East == 0 && South == 1 && West == 2 && North == 3);
    for (uint32_t ways = board.WaysOn(col, row) & ~(1u << Opposite(at.lHeading)); ways != 0;
         ways &= ways - 1) {
        out.places[out.count++] = {at.lX, at.lY, std::countr_zero(ways), 0.0f};
    }
    const auto wanders = out.places.begin() + static_cast<std::ptrdiff_t>(out.count);
    for (auto place = out.places.begin(); place != wanders; ++place) {
        place->chance = at.chance * wander / static_cast<float>(out.count);
    }
    if (chased >= 0) {
        const auto same =
            std::find_if(out.places.begin(), wanders, [&](const Place& p) { return p.lHeading == chased; });
        if (same != wanders) {
            same->chance += at.chance * chase;
        } else {
            out.places[out.count++] = {at.lX, at.lY, chased, at.chance * chase};
        }
    }
    return out;
}

inline void GhostForecast::StepOn(const Place& at)
{
    const Place to{at.lX + ColumnStep(at.lHeading) * kActorStep,
                   at.lY + RowStep(at.lHeading) * kActorStep,
                   at.lHeading,
                   at.chance};
    if (static_cast<uint32_t>(to.lX) < static_cast<uint32_t>(lPointsAcross * kPointSize)
        && static_cast<uint32_t>(to.lY) < static_cast<uint32_t>(lPointsDown * kPointSize)) {
        next.push_back(to);
    }
}

inline void GhostForecast::StepOnFromJunction(const Place& choice)
{
    const int32_t x = choice.lX + ColumnStep(choice.lHeading) * kActorStep;
    const int32_t y = choice.lY + RowStep(choice.lHeading) * kActorStep;
    for (const uint32_t index : fromJunctions) {
        Place& there = next[index];
        if (there.lX == x && there.lY == y && there.lHeading == choice.lHeading) {
            there.chance += choice.chance;
            return;
        }
    }
    const std::size_t size = next.size();
    StepOn(choice);
    if (next.size() != size) {
        fromJunctions.push_back(static_cast<uint32_t>(size));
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

float GhostForecast::Peak(uint32_t frame, const FrameSpots& frameSpots)
{
    ++peakStamp;
    float peak = 0.0f;
    const uint32_t parity = (lParity + frame) % 2;
    frameSpots.ForEach([&](const FrameSpots::Spot& spot) {
        ForBox(spot.px, spot.py, parity, [&](std::size_t point) {
            if (peakStamps[point] != peakStamp) {
                peakStamps[point] = peakStamp;
                peakSums[point] = 0.0f;
            }
            peakSums[point] += spot.chance;
            peak = std::max(peak, peakSums[point]);
        });
    });
    return peak;
}

bool GhostForecast::ChasesHold(const Course& course, const Board& board) const
{
    const auto open = [&](int32_t col, int32_t row) { return board.Open(col, row); };
    return std::all_of(course.chased.begin(), course.chased.end(), [&](const Chased& chased) {
        const Actor& hero = heroPath[(chased.frame - 1) % kSlots];
        return ChaseHeadingWhere(open, chased.col, chased.row, CellColumn(hero), CellRow(hero))
               == chased.heading;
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

void GhostForecast::Follow(const GameState& state, const Board& board, std::size_t ghost, uint32_t frame,
                           uint32_t last)
{
    Course& course = courses[ghost];
    const auto open = [&](int32_t col, int32_t row) { return board.Open(col, row); };
    const int32_t heroX = state.Hero.lX;
    const int32_t heroY = state.Hero.lY;
    for (uint32_t f = course.end + 1; f <= last; ++f) {
        const Actor& hero = heroPath[(f - 1) % kSlots];
        const int32_t heroCol = CellColumn(hero);
        const int32_t heroRow = CellRow(hero);
        // The power runs down before the ghosts move, and a ghost it leaves is no longer scared.
        const int64_t powerLeft = course.powerEnds - f;
        const bool bScared = course.bScared && powerLeft > 0;
        next.clear();
        fromJunctions.clear();
        for (const Place& at : course.places) {
            // A place is never at a negative pixel: its low bits say whether it is on a cell boundary.
            static_assert(W == H && (W & (W - 1)) == 0);
            if (((at.lX | at.lY) & (W - 1)) != 0) {
                StepOn(at);
                continue;
            }
            const int32_t col = at.lX / W + 1;
            const int32_t row = at.lY / H + 1;
            if (!board.Open(col, row) || !board.Junction(col, row)) {
                StepOn(at);
                continue;
            }
            const float chase = bScared ? 0.0f : course.chase;
            int32_t chased = -1;
            if (chase > 0) {
                chased = ChaseHeadingWhere(open, col, row, heroCol, heroRow);
                course.chased.push_back({f, col, row, chased});
            }
            const Choice choice = Choices(board, at, chase, chased);
            for (std::size_t i = 0; i < choice.count; ++i) {
                StepOnFromJunction(choice.places[i]);
            }
        }
        const uint32_t slot = f % kSlots;
        FrameSpots& here = spots[slot][ghost];
        here.Clear();
        bPrey[slot][ghost] = bScared;
        // A scared ghost is no prey once too little power is left to get away after the meeting.
        if (!bScared || powerLeft > kPreyMargin) {
            // Where the hero cannot be by frame f, it meets nothing.
            const int32_t heroReach =
                static_cast<int32_t>(f - frame) * kActorStep + 2 * kTouchPoints * kPointSize;
            for (const Place& at : next) {
                if (std::abs(at.lX - heroX) + std::abs(at.lY - heroY) <= heroReach) {
                    here.Add({static_cast<uint16_t>(at.lX / kPointSize),
                              static_cast<uint16_t>(at.lY / kPointSize),
                              at.chance});
                }
            }
        }
        const FrameSpots::Bounds& touched = here.Touched();
        boxes[slot].left[ghost] = touched.left;
        boxes[slot].right[ghost] = touched.right;
        boxes[slot].top[ghost] = touched.top;
        boxes[slot].bottom[ghost] = touched.bottom;
        // Only prey is looked for by how likely it is at most.
        course.peaks[slot] = bScared ? Peak(f, here) : 0.0f;
        course.places.swap(next);
        course.bSure = course.bSure && course.places.size() == 1;
        if (course.bSure) {
            course.sure.push_back(course.places.front());
        }
    }
    course.end = std::max(course.end, last);
}

void GhostForecast::Forecast(const GameState& state, const Board& board, uint32_t frame, int frames,
                             const std::array<float, kGhosts>& chases)
{
    lFrames = std::clamp(frames, 0, kMostFrames);
    lFrame = frame;
    const std::size_t cellsAcross = static_cast<std::size_t>(board.Cols());
    const std::size_t frameSize = cellsAcross * static_cast<std::size_t>(board.Rows()) * kLinePoints;
    if (cellsAcross != lCellsAcross || frameSize != lFrameSize) {
        lCellsAcross = cellsAcross;
        lFrameSize = frameSize;
        lPointsAcross = board.Cols() * kCellPoints;
        lPointsDown = board.Rows() * kCellPoints;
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
            || board.Open(CellColumn(hero) + ColumnStep(hero.lHeading),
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
        if (!Holds(course, ghost, state, frame, chases[k]) || (!bHeroOnPath && !ChasesHold(course, board))) {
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
        Follow(state, board, k, frame, frame + static_cast<uint32_t>(lFrames));
    }
    preyAfter[static_cast<std::size_t>(lFrames)] = 0.0f;
    for (int t = lFrames; t >= 1; --t) {
        const uint32_t slot = (frame + static_cast<uint32_t>(t)) % kSlots;
        float prey = 0.0f;
        for (std::size_t k = 0; k < kGhosts; ++k) {
            prey += bPrey[slot][k] ? courses[k].peaks[slot] : 0.0f;
        }
        preyAfter[static_cast<std::size_t>(t - 1)] = std::max(preyAfter[static_cast<std::size_t>(t)], prey);
    }
    // The boxes of every ghost over each run of a step's frames, and of the prey by frame.
    std::array<FrameSpots::Bounds, kMostFrames + 1> anyGhost{};
    for (int t = 1; t <= lFrames; ++t) {
        const uint32_t slot = (frame + static_cast<uint32_t>(t)) % kSlots;
        const GhostBoxes& box = boxes[slot];
        FrameSpots::Bounds& prey = preyBoxes[static_cast<std::size_t>(t)];
        prey = {};
        for (std::size_t k = 0; k < kGhosts; ++k) {
            const FrameSpots::Bounds touched{box.left[k], box.right[k], box.top[k], box.bottom[k]};
            anyGhost[static_cast<std::size_t>(t)].Take(touched);
            if (bPrey[slot][k]) {
                prey.Take(touched);
            }
        }
    }
    for (int t = 0; t < lFrames; ++t) {
        FrameSpots::Bounds& step = stepBoxes[static_cast<std::size_t>(t)];
        step = {};
        for (int after = t + 1; after <= std::min(t + kStepFrames, lFrames); ++after) {
            step.Take(anyGhost[static_cast<std::size_t>(after)]);
        }
    }
}

}  // namespace chomper::autopilot
