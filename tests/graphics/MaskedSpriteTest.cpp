#include "graphics/MaskedSprite.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "graphics/Surface.h"

namespace chomper {
namespace {

std::vector<COLORREF> All(const Surface& s)
{
    return std::vector<COLORREF>(s.Pixels(), s.Pixels() + static_cast<size_t>(s.Width()) * s.Height());
}

// Over every kind of placement (inside, clipped by the destination, by the sheet's edge, the
// picture's block clipped apart from the mask's), the sprite draws what the mask blitted by AND
// and then the picture by OR give. Every eighth pixel is all ones: white in window order, which
// is also what GetPixel answers outside a surface.
TEST(MaskedSprite, DrawsAsTheMaskAndThePictureBlittedInTurn)
{
    std::mt19937 random(7);
    const auto pixels = [&random](int32_t width, int32_t height) {
        Surface s(width, height);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                s.SetPixel(x, y, random() % 8 == 0 ? 0xFFFFFFFF : static_cast<COLORREF>(random()));
        return s;
    };
    const Surface sheet = pixels(12, 9);
    const Surface background = pixels(10, 8);
    const auto place = [&random](int32_t from, int32_t to) {
        return std::uniform_int_distribution<int32_t>(from, to)(random);
    };
    for (int i = 0; i < 1000; ++i) {
        const int32_t x = place(-7, 11), y = place(-7, 9), width = place(0, 6), height = place(0, 5);
        const int32_t srcX = place(-3, 12), maskY = place(-3, 9), pictureY = place(-3, 9);
        SCOPED_TRACE(testing::Message() << "at " << x << "," << y << " " << width << "x" << height << " from "
                                        << srcX << ", mask row " << maskY << ", picture row " << pictureY);
        Surface twice = background;
        BitBlt(twice, x, y, width, height, sheet, srcX, maskY, SRCAND);
        BitBlt(twice, x, y, width, height, sheet, srcX, pictureY, SRCPAINT);
        Surface once = background;
        MaskedSprite(sheet, srcX, maskY, pictureY, width, height).DrawOn(once, x, y);
        ASSERT_EQ(All(once), All(twice));
    }
}

}  // namespace
}  // namespace chomper
