#include "graphics/MaskedSprite.h"

#include <algorithm>
#include <cstddef>

namespace chomper {
namespace {

// What a pixel outside the sheet is: a mask that keeps the destination, a picture that adds
// nothing.
constexpr COLORREF kKeepAll = 0xFFFFFFFF;
constexpr COLORREF kAddNothing = 0;

}  // namespace

MaskedSprite::MaskedSprite(const Surface& sheet, int32_t srcX, int32_t maskY, int32_t pictureY, int32_t width,
                           int32_t height)
    : lWidth(std::max(width, 0)), lHeight(std::max(height, 0))
{
    const auto stride = static_cast<size_t>(lWidth);
    rows.resize(2 * stride * static_cast<size_t>(lHeight));
    // Not GetPixel's answer outside: white in window order is the same value.
    const auto inside = [&sheet](int32_t x, int32_t y) {
        return x >= 0 && y >= 0 && x < sheet.Width() && y < sheet.Height();
    };
    COLORREF* row = rows.data();
    for (int32_t y = 0; y < lHeight; ++y, row += 2 * stride) {
        for (int32_t x = 0; x < lWidth; ++x) {
            const int32_t column = srcX + x;
            row[x] = inside(column, maskY + y) ? sheet.GetPixel(column, maskY + y) : kKeepAll;
            row[stride + static_cast<size_t>(x)] =
                inside(column, pictureY + y) ? sheet.GetPixel(column, pictureY + y) : kAddNothing;
        }
    }
}

void MaskedSprite::DrawOn(Surface& dest, int32_t x, int32_t y) const
{
    const int32_t left = std::max(0, -x);
    const int32_t right = std::min(lWidth, dest.Width() - x);
    const int32_t top = std::max(0, -y);
    const int32_t bottom = std::min(lHeight, dest.Height() - y);
    if (left >= right || top >= bottom) {
        return;
    }
    const auto stride = static_cast<size_t>(lWidth);
    const auto destStride = static_cast<size_t>(dest.Width());
    const COLORREF* mask = rows.data() + 2 * stride * static_cast<size_t>(top) + static_cast<size_t>(left);
    COLORREF* to = dest.Pixels() + static_cast<size_t>(y + top) * destStride + static_cast<size_t>(x + left);
    const int32_t count = right - left;
    for (int32_t r = top; r < bottom; ++r, to += destStride, mask += 2 * stride) {
        const COLORREF* picture = mask + stride;
        for (int32_t c = 0; c < count; ++c) {
            to[c] = (to[c] & mask[c]) | picture[c];
        }
    }
}

}  // namespace chomper
