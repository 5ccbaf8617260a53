#include "graphics/Surface.h"

#include <algorithm>
#include <utility>

namespace chomper {

Surface::Surface(int32_t width, int32_t height, COLORREF fill)
    : lWidth(std::max(width, 0)), lHeight(std::max(height, 0)), own(Count(), fill), pixels(own.data())
{}

Surface::Surface(const Surface& other) { CopyFrom(other); }

Surface& Surface::operator=(const Surface& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

Surface::Surface(Surface&& other) noexcept { Take(other); }

Surface& Surface::operator=(Surface&& other)
{
    if (this == &other)
        return *this;
    // Pixels kept in shared memory stay there, whatever is put in them.
    if (shared && !other.shared)
        CopyFrom(other);
    else
        Take(other);
    return *this;
}

void Surface::CopyFrom(const Surface& other)
{
    if (shared && shared->Count() != other.Count())
        shared = SharedPixelMemory::Make(other.Count());
    if (shared) {
        own = std::vector<COLORREF>();
        pixels = shared->Pixels();
    } else {
        own.resize(other.Count());
        pixels = own.data();
    }
    lWidth = other.lWidth;
    lHeight = other.lHeight;
    std::copy(other.pixels, other.pixels + other.Count(), pixels);
}

void Surface::Take(Surface& other) noexcept
{
    lWidth = std::exchange(other.lWidth, 0);
    lHeight = std::exchange(other.lHeight, 0);
    // A vector's pixels stay where they are when it is moved.
    own = std::move(other.own);
    other.own.clear();
    shared = std::move(other.shared);
    pixels = std::exchange(other.pixels, nullptr);
}

Surface::~Surface() = default;

bool Surface::operator==(const Surface& other) const
{
    return lWidth == other.lWidth && lHeight == other.lHeight
           && std::equal(pixels, pixels + Count(), other.pixels);
}

void Surface::SetWidth(int32_t width) { SetSize(width, lHeight); }

void Surface::SetHeight(int32_t height) { SetSize(lWidth, height); }

void Surface::SetSize(int32_t width, int32_t height)
{
    Surface resized(width, height, kWhite);
    if (shared)
        resized.KeepInSharedMemory();
    const int32_t keptWidth = std::min(lWidth, resized.lWidth);
    const int32_t keptHeight = std::min(lHeight, resized.lHeight);
    for (int32_t y = 0; y < keptHeight; ++y) {
        const COLORREF* from = pixels + static_cast<size_t>(y) * static_cast<size_t>(lWidth);
        std::copy(from,
                  from + keptWidth,
                  resized.pixels + static_cast<size_t>(y) * static_cast<size_t>(resized.lWidth));
    }
    *this = std::move(resized);
}

void Surface::Fill(COLORREF color) { std::fill(pixels, pixels + Count(), color); }

bool Surface::KeepInSharedMemory()
{
    if (shared)
        return true;
    std::unique_ptr<SharedPixelMemory> memory = SharedPixelMemory::Make(Count());
    if (!memory)
        return false;
    std::copy(pixels, pixels + Count(), memory->Pixels());
    shared = std::move(memory);
    pixels = shared->Pixels();
    own = std::vector<COLORREF>();
    return true;
}

}  // namespace chomper
