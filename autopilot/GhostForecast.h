#pragma once
// Where the ghosts may be in each of the next few frames, and how likely: every way the rules let
// a ghost go at a junction (any heading but back, each as likely, or a chase towards the hero),
// followed frame by frame. Nothing but what is on screen goes in: the maze, the actors, who is
// scared and for how long, and how often each ghost has been seen to chase.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/GameState.h"

namespace chomper::autopilot {

class GhostForecast {
public:
    static constexpr std::size_t kGhosts = 4;
    using Dangers = std::array<float, kGhosts>;
    // A scared ghost counts as prey only while this many frames of power are left after a meeting.
    static constexpr int kPreyMargin = 6;

    // Follows every ghost through frames 1 to frames after this one, each chasing at a junction
    // as likely as it says.
    void Forecast(const GameState& state, int frames, const std::array<float, kGhosts>& chases);
    int Frames() const { return lFrames; }

    // What a hero standing at a pixel after a frame's moves meets there. Only what the stamp of
    // the present forecast marks holds, so nothing is cleared between forecasts.
    struct Touch {
        uint32_t stamp = 0;
        Dangers danger{};   // how likely each ghost catches it there
        float prey = 0.0f;  // how likely it eats a scared ghost with power enough left to get away
    };
    // The touch at pixel (x, y) after frame t's moves; none for frames not forecast or where
    // no ghost can be.
    const Touch* TouchAt(int t, int32_t x, int32_t y) const;

private:
    struct Place {
        int32_t lX;
        int32_t lY;
        int32_t lHeading;
        float chance;
    };

    // How likely a ghost at a junction takes each heading next.
    void Choices(const GameState& state, const Place& at, float chase, std::vector<Place>& out) const;
    void Mark(int t, std::size_t ghost, const Place& at, bool bScared, int32_t powerLeft);
    std::size_t Point(int32_t x, int32_t y) const;
    // Where in a frame's touches the point (px, py), on a line through the cells' corners, lies.
    std::size_t LinePoint(int32_t px, int32_t py) const;
    std::size_t FrameStart(int t) const;

    int lFrames = 0;
    int32_t lPointsAcross = 0;
    int32_t lPointsDown = 0;
    std::size_t lCellsAcross = 0;
    // The touches of one frame.
    std::size_t lFrameSize = 0;
    // The cell a ghost chases in the frame being followed: the hero's, as if it went straight on
    // until a wall stops it.
    int32_t lHeroCol = 0;
    int32_t lHeroRow = 0;
    void Add(std::size_t at, std::size_t ghost, float chance, bool bScared, bool bPrey);

    // Per frame and 8-pixel point of the maze on a line through the cells' corners.
    std::vector<Touch> touches;
    uint32_t stamp = 0;
    std::vector<Place> now;
    std::vector<Place> next;
    std::vector<Place> choices;
    // Per point and heading: where in next the place taken this frame lies, and for which frame.
    std::vector<uint32_t> seenAt;
    std::vector<std::size_t> seenIndex;
    uint32_t placeStamp = 0;
};

}  // namespace chomper::autopilot
