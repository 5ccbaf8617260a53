#pragma once
// A rectangle of COLORREF pixels (0x00BBGGRR), addressed from the top left: a picture box's
// persistent image or the game window's client area.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/SharedPixelMemory.h"

namespace chomper {

using COLORREF = uint32_t;
inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kWhite = 0xFFFFFF;
inline constexpr COLORREF kRed = 0x0000FF;
inline constexpr COLORREF kYellow = 0x00FFFF;
inline constexpr COLORREF kBlue = 0xFF0000;
inline constexpr COLORREF kGreen = 0x00FF00;
inline constexpr COLORREF kCyan = 0xFFFF00;
inline constexpr COLORREF kMagenta = 0xFF00FF;
// What GetPixel answers outside the surface.
inline constexpr COLORREF kInvalidColor = 0xFFFFFFFF;

class Surface {
public:
    Surface() = default;
    Surface(int32_t width, int32_t height, COLORREF fill = kWhite);
    // A copy keeps its pixels in memory of its own, wherever the original keeps them; a surface
    // assigned to keeps its pixels where it kept them before.
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other);
    ~Surface();

    int32_t Width() const { return lWidth; }
    int32_t Height() const { return lHeight; }
    // Pixels already there keep their places; new area is white.
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    void SetSize(int32_t width, int32_t height);
    void Fill(COLORREF color);

    // From now on the pixels are kept in memory the window system's server can map too, also
    // across new sizes; false where none can be had, and the pixels stay where they are.
    bool KeepInSharedMemory();
    // The shared memory that holds the pixels, row after row; none unless they are kept there.
    const SharedPixelMemory* SharedMemory() const { return shared.get(); }

    // Outside the surface: kInvalidColor, and SetPixel does nothing. Inline: the generators
    // work pixel by pixel.
    COLORREF GetPixel(int32_t x, int32_t y) const
    {
        return Contains(x, y) ? pixels[Index(x, y)] : kInvalidColor;
    }
    void SetPixel(int32_t x, int32_t y, COLORREF color)
    {
        if (Contains(x, y)) {
            pixels[Index(x, y)] = color;
        }
    }

    const COLORREF* Pixels() const { return pixels; }
    COLORREF* Pixels() { return pixels; }

    bool operator==(const Surface& other) const;

private:
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < lWidth && y < lHeight; }
    std::size_t Index(int32_t x, int32_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(lWidth) + static_cast<std::size_t>(x);
    }

    void CopyFrom(const Surface& other);
    void Take(Surface& other) noexcept;
    std::size_t Count() const { return static_cast<std::size_t>(lWidth) * static_cast<std::size_t>(lHeight); }

    int32_t lWidth = 0;
    int32_t lHeight = 0;
    std::vector<COLORREF> own;  // the pixels, unless they are shared
    std::unique_ptr<SharedPixelMemory> shared;
    COLORREF* pixels = nullptr;  // row-major, in own or shared
};

inline constexpr uint32_t SRCCOPY = 0x00CC0020;
inline constexpr uint32_t NOTSRCCOPY = 0x00330008;
inline constexpr uint32_t SRCAND = 0x008800C6;
inline constexpr uint32_t SRCPAINT = 0x00EE0086;

// Combines the width x height block of the source at (srcX, srcY) with the destination block at
// (x, y) by the raster code. Source and destination may be the same surface. Pixels that fall
// outside either surface are left alone. Returns false for an unknown raster code.
bool BitBlt(Surface& dest, int32_t x, int32_t y, int32_t width, int32_t height, const Surface& src,
            int32_t srcX, int32_t srcY, uint32_t rop);

// As BitBlt, scaling the source rectangle to the destination rectangle (nearest pixel). A negative
// source width mirrors: origin x with width -32 covers columns x-31 to x read right to left; a
// negative source height flips the same way. Overlapping rectangles read as if copied first.
bool StretchBlt(Surface& dest, int32_t x, int32_t y, int32_t width, int32_t height, const Surface& src,
                int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight, uint32_t rop);

inline COLORREF GetPixel(const Surface& s, int32_t x, int32_t y) { return s.GetPixel(x, y); }
inline void SetPixel(Surface& s, int32_t x, int32_t y, COLORREF c) { s.SetPixel(x, y, c); }

}  // namespace chomper
