#include "graphics/Surface.h"

#include <gtest/gtest.h>

#include "tests/graphics/TextPicture.h"

namespace chomper {
namespace {

using test::Picture;
using test::Text;

TEST(Surface, GrowingKeepsPixelsInPlaceAndFillsNewAreaWhite)
{
    Surface s = Picture({"rg", "bk"});
    s.SetWidth(4);
    EXPECT_EQ(Text(s), Text({"rgww", "bkww"}));
    s.SetHeight(3);
    EXPECT_EQ(Text(s), Text({"rgww", "bkww", "wwww"}));
}

TEST(Surface, ShrinkingKeepsTheTopLeftPart)
{
    Surface s = Picture({"rgb", "kyc", "mwe"});
    s.SetSize(2, 1);
    EXPECT_EQ(Text(s), Text({"rg"}));
}

TEST(Surface, PixelAccessOutsideIsHarmless)
{
    Surface s(2, 2, kBlack);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(s.GetPixel(x, y), kInvalidColor);
        s.SetPixel(x, y, kRed);
    }
    EXPECT_EQ(Text(s), Text({"kk", "kk"}));
    EXPECT_EQ(Surface(-3, 5).Width(), 0);
}

}  // namespace
}  // namespace chomper
