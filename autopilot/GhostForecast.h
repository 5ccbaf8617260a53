#pragma once
// Where the ghosts may be in each of the next few frames, and how likely: every way the rules let
// a ghost go at a junction (any heading but back, each as likely, or a chase towards the hero),
// followed frame by frame. Nothing but what is on screen goes in: the maze, the actors, who is
// scared and for how long, and how often each ghost has been seen to chase.
//
// A ghost's course is kept from one forecast to the next while the ghost goes where the course
// surely took it: then only the frames beyond its last are followed. A ghost that chose at a
// junction, turned, was scared or jumped starts a new course.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "autopilot/Board.h"
#include "autopilot/FrameSpots.h"
#include "rules/GameState.h"
#include "rules/Heading.h"

namespace chomper::autopilot {

class GhostForecast {
public:
    static constexpr std::size_t kGhosts = 4;
    using Dangers = std::array<float, kGhosts>;
    // A scared ghost counts as prey only while this many frames of power are left after a meeting.
    static constexpr int kPreyMargin = 6;
    // Frames a forecast may look ahead.
    static constexpr int kMostFrames = 48;

    // Follows every ghost through frames 1 to frames after this one, each chasing at a junction
    // as likely as it says, on the board read from the state. The game's frames are counted by
    // the caller: frame is this one's number, one more each frame.
    void Forecast(const GameState& state, const Board& board, uint32_t frame, int frames,
                  const std::array<float, kGhosts>& chases);

    // What a hero standing at a pixel after a frame's moves meets there.
    struct Meeting {
        Dangers danger{};   // how likely each ghost catches it there
        float prey = 0.0f;  // how likely it eats a scared ghost with power enough left to get away
    };
    // The meeting at pixel (x, y) after frame t's moves, t counted from the forecast's frame;
    // false for frames not forecast or where no ghost can be.
    [[gnu::always_inline]] bool MeetingAt(int t, int32_t x, int32_t y, Meeting& meeting) const;
    // Frames a hero takes for a step of a cell.
    static constexpr int kStepFrames = W / kActorStep;
    // Whether no ghost can be met on the straight way from pixel (x, y) n points on in a heading,
    // a point a frame in frames t + 1 to t + n, n at most kStepFrames.
    bool ClearOfStep(int t, int32_t x, int32_t y, int32_t heading, int n) const
    {
        if (static_cast<uint32_t>(t) >= static_cast<uint32_t>(lFrames)) {
            return true;
        }
        const FrameSpots::Bounds& step = stepBoxes[static_cast<std::size_t>(t)];
        const int32_t px = x / kPointSize;
        const int32_t py = y / kPointSize;
        const int32_t endX = px + ColumnStep(heading) * n;
        const int32_t endY = py + RowStep(heading) * n;
        return std::max(px, endX) < step.left || std::min(px, endX) > step.right
               || std::max(py, endY) < step.top || std::min(py, endY) > step.bottom;
    }
    // The most prey any meeting after frame t can hold.
    float PreyAfter(int t) const
    {
        return t >= lFrames ? 0.0f : preyAfter[static_cast<std::size_t>(std::max(t, 0))];
    }
    // The first frame after t in which a hero at pixel (x, y) after frame t's moves, going on a
    // point a frame, can be where some prey touches; frames + 1 where it can meet none.
    int FirstPreyFrame(int t, int32_t x, int32_t y) const
    {
        const int32_t px = x / kPointSize;
        const int32_t py = y / kPointSize;
        for (int at = std::max(t, 0) + 1; at <= lFrames; ++at) {
            const FrameSpots::Bounds& prey = preyBoxes[static_cast<std::size_t>(at)];
            const int32_t across = std::max({0, prey.left - px, px - prey.right});
            const int32_t down = std::max({0, prey.top - py, py - prey.bottom});
            if (prey.left <= prey.right && across + down <= at - t) {
                return at;
            }
        }
        return lFrames + 1;
    }

private:
    // Frames kept: the forecast's own and the one it starts from, with room for the courses that
    // are kept.
    static constexpr uint32_t kSlots = 64;
    static_assert(kSlots > kMostFrames + 1);
    // Touches are kept for 8-pixel points, kCellPoints a cell across, and only for those of a
    // cell's points the hero can stand on: its top row and its left column.
    static constexpr int32_t kPointSize = kActorStep;
    static constexpr int32_t kCellPoints = W / kPointSize;
    static constexpr std::size_t kLinePoints = 2 * kCellPoints - 1;
    // Actors touch with their corners this many points apart or fewer on both axes.
    static constexpr int32_t kTouchPoints = 16 / kPointSize;
    static_assert(kTouchPoints == FrameSpots::kReach);

    struct Place {
        int32_t lX;
        int32_t lY;
        int32_t lHeading;
        float chance;
    };
    struct Chased {
        uint32_t frame;
        int32_t col;
        int32_t row;
        int32_t heading;
    };
    // One ghost's forecast, frames start + 1 to end.
    struct Course {
        bool bFollowed = false;
        uint32_t start = 0;
        uint32_t end = 0;
        bool bScared = false;
        int64_t powerEnds = 0;  // the frame the power runs out
        float chase = 0.0f;
        // Where it surely is, frame by frame from start, while it has one way to go.
        std::vector<Place> sure;
        bool bSure = true;
        // Where it may be after frame end's moves.
        std::vector<Place> places;
        // Every chase foreseen: a place on a junction, and the heading towards the hero's path.
        std::vector<Chased> chased;
        // Per slot, in frames it is prey: its likeliest touch.
        std::array<float, kSlots> peaks{};
    };

    // Whether the course still says where the ghost is now, and how it goes on.
    bool Holds(const Course& course, const Actor& ghost, const GameState& state, uint32_t frame,
               float chase) const;
    // Follows a course on from its last frame to frame last.
    void Follow(const GameState& state, const Board& board, std::size_t ghost, uint32_t frame, uint32_t last);
    // Whether every chase the course foresaw still takes the heading it took, on the hero's path
    // as it now is.
    bool ChasesHold(const Course& course, const Board& board) const;
    // The headings a ghost at a junction may take next, and how likely each is: at most the three
    // but back, and a chase back.
    struct Choice {
        std::array<Place, 4> places;
        std::size_t count = 0;
    };
    // How likely a ghost at a junction takes each heading next, chasing by the chased heading.
    static Choice Choices(const Board& board, const Place& at, float chase, int32_t chased);
    // Takes a place one step on its heading into next, where the maze goes on; a place taken at
    // a junction joins one taken there before on the same heading.
    void StepOn(const Place& at);
    void StepOnFromJunction(const Place& choice);
    // The likeliest touch of a ghost's spots in a frame, summed over the spots touching each point.
    float Peak(uint32_t frame, const FrameSpots& frameSpots);
    // Visits the points a ghost standing on point (px, py) touches where the parity of the point
    // (across plus down) is the one given, as places on the lines.
    template <typename Visit> void ForBox(int32_t px, int32_t py, uint32_t parity, Visit visit) const;
    // Where among the points on the lines through the cells' corners the point (px, py) lies.
    std::size_t LinePoint(int32_t px, int32_t py) const;

    int lFrames = 0;
    uint32_t lFrame = 0;
    // The parity of the points the hero stands on at frame f: (lParity + f) % 2.
    uint32_t lParity = 0;
    int32_t lPointsAcross = 0;
    int32_t lPointsDown = 0;
    std::size_t lCellsAcross = 0;
    // The points of the lines through the cells' corners.
    std::size_t lFrameSize = 0;

    // Per slot: the hero after that frame's moves, as if it went straight on until a wall stops
    // it. The ghosts chase its cell before their move. Frames heroFrom to heroTo are known.
    std::array<Actor, kSlots> heroPath{};
    uint32_t heroFrom = 0;
    uint32_t heroTo = 0;
    bool bHeroPath = false;

    // Per slot and ghost: the places it may touch the hero from, and whether they are prey. A
    // meeting reads one slot's four side by side.
    std::array<std::array<FrameSpots, kGhosts>, kSlots> spots;
    std::array<std::array<bool, kGhosts>, kSlots> bPrey{};
    // Per slot: the box of the points each ghost's spots touch, the four in one cache line, so
    // that one test tells which ghosts a point may meet.
    using GhostLanes = int32_t __attribute__((vector_size(4 * kGhosts)));
    using Halves = uint64_t __attribute__((vector_size(4 * kGhosts)));
    struct alignas(64) GhostBoxes {
        GhostLanes left;
        GhostLanes right;
        GhostLanes top;
        GhostLanes bottom;
    };
    std::array<GhostBoxes, kSlots> boxes{};
    // Per point on the lines: the sum of touches so far, for the frame of the same stamp.
    std::vector<float> peakSums;
    std::vector<uint32_t> peakStamps;
    uint32_t peakStamp = 0;
    // By frame from the forecast's: the box of the points any ghost may touch in the frames of a
    // step from it.
    std::array<FrameSpots::Bounds, kMostFrames> stepBoxes{};
    // By frame from the forecast's: the most prey a meeting after it can hold.
    std::array<float, kMostFrames + 1> preyAfter{};
    // By frame from the forecast's: the box of the points prey touches after that frame's moves.
    std::array<FrameSpots::Bounds, kMostFrames + 1> preyBoxes{};
    std::array<Course, kGhosts> courses;
    std::vector<Place> next;
    // Where in next the places taken at a junction this frame lie: only those can meet, the
    // others each come from a point and heading of their own.
    std::vector<uint32_t> fromJunctions;
};

inline std::size_t GhostForecast::LinePoint(int32_t px, int32_t py) const
{
    const auto across = static_cast<uint32_t>(px);
    const auto down = static_cast<uint32_t>(py);
    constexpr auto kAcross = static_cast<uint32_t>(kCellPoints);
    const std::size_t cell = (down / kAcross) * lCellsAcross + across / kAcross;
    const uint32_t inRow = across % kAcross;
    const uint32_t inColumn = down % kAcross;
    return cell * kLinePoints + (inColumn == 0 ? inRow : kAcross - 1 + inColumn);
}

inline bool GhostForecast::MeetingAt(int t, int32_t x, int32_t y, Meeting& meeting) const
{
    if (static_cast<uint32_t>(t) - 1u >= static_cast<uint32_t>(lFrames)) {
        return false;
    }
    // Off the maze, a negative pixel included, and off the lines through the cells' corners, no
    // hero stands and nothing is marked.
    const uint32_t px = static_cast<uint32_t>(x) / kPointSize;
    const uint32_t py = static_cast<uint32_t>(y) / kPointSize;
    if (px >= static_cast<uint32_t>(lPointsAcross) || py >= static_cast<uint32_t>(lPointsDown)
        || (px % kCellPoints != 0 && py % kCellPoints != 0)) {
        return false;
    }
    // The hero moves a point every frame: by a frame it stands only on points of one parity.
    const auto f = lFrame + static_cast<uint32_t>(t);
    if ((px + py + lParity + f) % 2 != 0) {
        return false;
    }
    const uint32_t slot = f % kSlots;
    const GhostBoxes& box = boxes[slot];
    const auto across = static_cast<int32_t>(px);
    const auto down = static_cast<int32_t>(py);
    const auto near = (box.left <= across) & (box.right >= across) & (box.top <= down) & (box.bottom >= down);
    const auto halves = reinterpret_cast<Halves>(near);
    if ((halves[0] | halves[1]) == 0) {
        return false;
    }
    bool bMet = false;
    meeting = Meeting{};
    for (std::size_t k = 0; k < kGhosts; ++k) {
        float chance = 0.0f;
        if (near[k] == 0 || !spots[slot][k].Touch(across, down, chance)) {
            continue;
        }
        bMet = true;
        if (bPrey[slot][k]) {
            meeting.prey += chance;
        } else {
            meeting.danger[k] = chance;
        }
    }
    return bMet;
}

}  // namespace chomper::autopilot
