#pragma once
// A sprite cut out of its sheet once: its mask and its picture kept row by row side by side, so
// that drawing it reads one short run of memory instead of two blocks strided across the sheet
// (a frame later, the sheet is no longer in the caches, and each of its rows is a miss).

#include <cstdint>
#include <vector>

#include "graphics/Surface.h"

namespace chomper {

class MaskedSprite {
public:
    MaskedSprite() = default;
    // The width x height blocks of the sheet at (srcX, maskY) and (srcX, pictureY). Where either
    // lies outside the sheet, the sprite leaves the destination alone there, as a BitBlt clipped
    // by the sheet's edge would.
    MaskedSprite(const Surface& sheet, int32_t srcX, int32_t maskY, int32_t pictureY, int32_t width,
                 int32_t height);

    // At (x, y): the destination ANDed with the mask, then ORed with the picture, in one pass;
    // pixels outside the destination are left out.
    void DrawOn(Surface& dest, int32_t x, int32_t y) const;

private:
    int32_t lWidth = 0;
    int32_t lHeight = 0;
    std::vector<COLORREF> rows;  // each row: lWidth mask pixels, then lWidth picture pixels
};

}  // namespace chomper
