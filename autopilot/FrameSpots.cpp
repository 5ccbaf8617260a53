#include "autopilot/FrameSpots.h"

#include <algorithm>

namespace chomper::autopilot {

void FrameSpots::Bounds::Take(const Bounds& other)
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

void FrameSpots::Clear()
{
    spots.clear();
    touched = Bounds{};
}

}  // namespace chomper::autopilot
