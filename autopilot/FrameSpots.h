#pragma once
// The places one ghost may be in one frame, as 8-pixel points, and how likely each is. A point is
// touched from every spot at most kReach points away on both axes. The spots are few and read in
// a row when a point is asked for: a map of every point they touch would be many times larger.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace chomper::autopilot {

class FrameSpots {
public:
    static constexpr int32_t kReach = 2;

    // Points as 16 bits: a maze is some hundred points across, and the spots read fewer lines.
    struct Spot {
        uint16_t px;
        uint16_t py;
        float chance;
    };
    // The points some spots touch, inclusive; empty while left > right. An empty one has each
    // side beyond every point on the far side, so that taking another in is a min and a max.
    struct Bounds {
        static constexpr int32_t kBeyond = 1 << 20;
        int32_t left = kBeyond;
        int32_t right = -kBeyond;
        int32_t top = kBeyond;
        int32_t bottom = -kBeyond;

        bool Holds(int32_t px, int32_t py) const
        {
            return px >= left && px <= right && py >= top && py <= bottom;
        }
        void Take(const Bounds& other);
    };

    void Clear();
    void Add(const Spot& spot);
    const Bounds& Touched() const { return touched; }
    // Visits every spot in the order they were added.
    template <typename Visit> void ForEach(Visit visit) const;
    // Whether any spot touches point (px, py), and how likely it is there: the chances of the
    // spots touching it, summed in the order they were added.
    bool Touch(int32_t px, int32_t py, float& chance) const;

private:
    // Eight spots are compared with a point at once, their points side by side in one cache line
    // with their chances.
    static constexpr std::size_t kLanes = 8;
    using Lanes = uint16_t __attribute__((vector_size(2 * kLanes)));
    using Halves = uint64_t __attribute__((vector_size(2 * kLanes)));
    // One bit for each of the four 16-bit lanes of a half that is set, lane 0 lowest: each lane's
    // low bit multiplied up to bits 48 to 51, and no other product reaching them.
    static unsigned LaneBits(uint64_t half)
    {
        constexpr uint64_t kLowBits = 0x0001000100010001u;
        constexpr uint64_t kGather = (1ull << 48) | (1ull << 33) | (1ull << 18) | (1ull << 3);
        return static_cast<unsigned>(((half & kLowBits) * kGather) >> 48) & 0xFu;
    }
    // A lane no spot fills, far from every point of a maze.
    static constexpr uint16_t kNowhere = 0x8000;
    struct alignas(64) Block {
        Lanes px;
        Lanes py;
        float chance[kLanes];
    };

    std::vector<Block> blocks;
    std::size_t count = 0;
    Bounds touched;
};

inline void FrameSpots::Bounds::Take(const Bounds& other)
{
    left = std::min(left, other.left);
    right = std::max(right, other.right);
    top = std::min(top, other.top);
    bottom = std::max(bottom, other.bottom);
}

inline void FrameSpots::Clear()
{
    blocks.clear();
    count = 0;
    touched = Bounds{};
}

inline void FrameSpots::Add(const Spot& spot)
{
    touched.Take({spot.px - kReach, spot.px + kReach, spot.py - kReach, spot.py + kReach});
    const std::size_t lane = count % kLanes;
    if (lane == 0) {
        blocks.emplace_back();
        blocks.back().px = Lanes{} + kNowhere;
        blocks.back().py = Lanes{} + kNowhere;
    }
    Block& block = blocks.back();
    block.px[lane] = spot.px;
    block.py[lane] = spot.py;
    block.chance[lane] = spot.chance;
    ++count;
}

template <typename Visit> void FrameSpots::ForEach(Visit visit) const
{
    for (std::size_t i = 0; i < count; ++i) {
        const Block& block = blocks[i / kLanes];
        const std::size_t lane = i % kLanes;
        visit(Spot{block.px[lane], block.py[lane], block.chance[lane]});
    }
}

inline bool FrameSpots::Touch(int32_t px, int32_t py, float& chance) const
{
    if (!touched.Holds(px, py)) {
        return false;
    }
    // A spot touches where its point less the asked one, plus kReach, is 0 to 2 kReach: wrapping
    // in 16 bits, whatever lies farther is more.
    const Lanes fromLeft = Lanes{} + static_cast<uint16_t>(px - kReach);
    const Lanes fromTop = Lanes{} + static_cast<uint16_t>(py - kReach);
    constexpr auto kAcross = static_cast<uint16_t>(2 * kReach);
    bool bTouched = false;
    chance = 0.0f;
    for (const Block& block : blocks) {
        const auto near = (block.px - fromLeft <= kAcross) & (block.py - fromTop <= kAcross);
        const auto halves = reinterpret_cast<Halves>(near);
        if ((halves[0] | halves[1]) == 0) {
            continue;
        }
        bTouched = true;
        // The lanes touching, lowest first: the order the spots were added.
        for (unsigned lanes = LaneBits(halves[0]) | LaneBits(halves[1]) << 4; lanes != 0;
             lanes &= lanes - 1) {
            chance += block.chance[std::countr_zero(lanes)];
        }
    }
    return bTouched;
}

}  // namespace chomper::autopilot
