#pragma once
// The places one ghost may be in one frame, as 8-pixel points, and how likely each is. A point is
// touched from every spot at most kReach points away on both axes. The spots are few and read in
// a row when a point is asked for: a map of every point they touch would be many times larger.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace chomper::autopilot {

class FrameSpots {
public:
    static constexpr int32_t kReach = 2;

    // Points as 16 bits: a maze is some hundred points across, and the spots read fewer lines.
    struct Spot {
        int16_t px;
        int16_t py;
        float chance;
    };
    // The points some spots touch, inclusive; empty while left > right.
    struct Bounds {
        int32_t left = 0;
        int32_t right = -1;
        int32_t top = 0;
        int32_t bottom = -1;

        bool Holds(int32_t px, int32_t py) const
        {
            return px >= left && px <= right && py >= top && py <= bottom;
        }
        void Take(const Bounds& other);
    };

    void Clear();
    void Add(const Spot& spot);
    const std::vector<Spot>& Spots() const { return spots; }
    const Bounds& Touched() const { return touched; }
    // Whether any spot touches point (px, py), and how likely it is there: the chances of the
    // spots touching it, summed in the order they were added.
    bool Touch(int32_t px, int32_t py, float& chance) const;

private:
    std::vector<Spot> spots;
    Bounds touched;
};

inline void FrameSpots::Bounds::Take(const Bounds& other)
{
    if (other.left > other.right) {
        return;
    }
    if (left > right) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    right = std::max(right, other.right);
    top = std::min(top, other.top);
    bottom = std::max(bottom, other.bottom);
}

inline void FrameSpots::Clear()
{
    spots.clear();
    touched = Bounds{};
}

inline void FrameSpots::Add(const Spot& spot)
{
    touched.Take({spot.px - kReach, spot.px + kReach, spot.py - kReach, spot.py + kReach});
    spots.push_back(spot);
}

inline bool FrameSpots::Touch(int32_t px, int32_t py, float& chance) const
{
    if (!touched.Holds(px, py)) {
        return false;
    }
    bool bTouched = false;
    chance = 0.0f;
    for (const Spot& spot : spots) {
        if (std::abs(spot.px - px) <= kReach && std::abs(spot.py - py) <= kReach) {
            chance += spot.chance;
            bTouched = true;
        }
    }
    return bTouched;
}

}  // namespace chomper::autopilot
