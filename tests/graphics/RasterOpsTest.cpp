#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "graphics/Surface.h"
#include "tests/graphics/TextPicture.h"

namespace chomper {
namespace {

using test::Picture;
using test::Text;

TEST(RasterOps, EachCodeCombinesBitByBit)
{
    const struct {
        const char* name;
        uint32_t rop;
        COLORREF expected;
    } cases[] = {
        {"SRCCOPY", SRCCOPY, 0x0F0F0F},
        {"NOTSRCCOPY", NOTSRCCOPY, 0xF0F0F0},
        {"SRCAND", SRCAND, 0x020406},
        {"SRCPAINT", SRCPAINT, 0x1F3F5F},
    };
    const Surface src(1, 1, 0x0F0F0F);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface dest(1, 1, 0x123456);
        EXPECT_TRUE(BitBlt(dest, 0, 0, 1, 1, src, 0, 0, c.rop));
        EXPECT_EQ(dest.GetPixel(0, 0), c.expected);
        Surface stretched(1, 1, 0x123456);
        EXPECT_TRUE(StretchBlt(stretched, 0, 0, 1, 1, src, 0, 0, 1, 1, c.rop));
        EXPECT_EQ(stretched.GetPixel(0, 0), c.expected);
    }
}

TEST(RasterOps, UnknownCodeChangesNothing)
{
    Surface dest(1, 1, kRed);
    const Surface src(1, 1, kBlue);
    EXPECT_FALSE(BitBlt(dest, 0, 0, 1, 1, src, 0, 0, 0x00660046));
    EXPECT_FALSE(StretchBlt(dest, 0, 0, 1, 1, src, 0, 0, 1, 1, 0x00660046));
    EXPECT_EQ(dest.GetPixel(0, 0), kRed);
}

TEST(RasterOps, MaskedDrawingKeepsBackgroundWhereMaskIsWhite)
{
    Surface map = Picture({"gggg", "gggg"});
    const Surface mask = Picture({"wkkw"});
    const Surface image = Picture({"krbk"});
    BitBlt(map, 0, 1, 4, 1, mask, 0, 0, SRCAND);
    BitBlt(map, 0, 1, 4, 1, image, 0, 0, SRCPAINT);
    EXPECT_EQ(Text(map), Text({"gggg", "grbg"}));
}

TEST(RasterOps, BitBltCopiesTheBlockAndClipsAtBothSurfaces)
{
    const Surface src = Picture({"rgb", "cmy"});
    Surface dest(4, 3, kBlack);
    BitBlt(dest, 2, 1, 3, 2, src, 0, 0, SRCCOPY);  // right column falls off the destination
    EXPECT_EQ(Text(dest), Text({"kkkk", "kkrg", "kkcm"}));
    Surface off(3, 2, kBlack);
    BitBlt(off, 0, 0, 3, 2, src, 1, -1, SRCCOPY);  // source rows and columns outside it
    EXPECT_EQ(Text(off), Text({"kkk", "gbk"}));
}

TEST(RasterOps, BitBltOntoItselfReadsTheSourceFirst)
{
    Surface s = Picture({"rgbk"});
    BitBlt(s, 1, 0, 3, 1, s, 0, 0, SRCCOPY);
    EXPECT_EQ(Text(s), Text({"rrgb"}));
    Surface t = Picture({"rgbk"});
    BitBlt(t, 0, 0, 3, 1, t, 1, 0, SRCCOPY);
    EXPECT_EQ(Text(t), Text({"gbkk"}));
}

TEST(RasterOps, NegativeSourceWidthMirrorsAndNegativeHeightFlips)
{
    const Surface src = Picture({"rgbk", "cmye"});
    Surface mirrored(4, 2);
    StretchBlt(mirrored, 0, 0, 4, 2, src, 3, 0, -4, 2, SRCCOPY);
    EXPECT_EQ(Text(mirrored), Text({"kbgr", "eymc"}));
    Surface flipped(4, 2);
    StretchBlt(flipped, 0, 0, 4, 2, src, 0, 1, 4, -2, SRCCOPY);
    EXPECT_EQ(Text(flipped), Text({"cmye", "rgbk"}));
}

TEST(RasterOps, InPlaceFlipAndMirrorReadTheWholeSourceFirst)
{
    // The last column of a sheet flipped over itself, as the hero's North column is made.
    Surface sheet = Picture({"kkrg", "kkbc", "kkym", "kkew"});
    StretchBlt(sheet, 2, 0, 2, 4, sheet, 2, 3, 2, -4, SRCCOPY);
    EXPECT_EQ(Text(sheet), Text({"kkew", "kkym", "kkbc", "kkrg"}));
    Surface row = Picture({"rgbcm"});
    StretchBlt(row, 0, 0, 5, 1, row, 4, 0, -5, 1, SRCCOPY);
    EXPECT_EQ(Text(row), Text({"mcbgr"}));
}

TEST(RasterOps, MirrorBetweenColumnsOfOneSheet)
{
    Surface sheet = Picture({"rgwwww", "bkwwww"});
    StretchBlt(sheet, 4, 0, 2, 2, sheet, 1, 0, -2, 2, SRCCOPY);
    EXPECT_EQ(Text(sheet), Text({"rgwwgr", "bkwwkb"}));
}

Surface Numbered(int32_t width, int32_t height)
{
    Surface s(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            s.SetPixel(x, y, static_cast<COLORREF>(y * 256 + x));
        }
    }
    return s;
}

TEST(RasterOps, EnlargingTwiceRepeatsEveryPixelTwice)
{
    const Surface src = Numbered(32, 32);
    Surface dest(64, 64);
    StretchBlt(dest, 0, 0, 64, 64, src, 0, 0, 32, 32, SRCCOPY);
    for (int32_t y = 0; y < 64; ++y) {
        for (int32_t x = 0; x < 64; ++x) {
            ASSERT_EQ(dest.GetPixel(x, y), src.GetPixel(x / 2, y / 2)) << x << "," << y;
        }
    }
}

TEST(RasterOps, ShrinkingDropsPixelsEvenly)
{
    const Surface src = Numbered(32, 32);
    Surface dest(24, 24, kBlack);
    StretchBlt(dest, 0, 0, 24, 24, src, 0, 0, 32, 32, SRCCOPY);
    std::set<int32_t> cols;
    std::set<int32_t> rows;
    for (int32_t i = 0; i < 24; ++i) {
        cols.insert(static_cast<int32_t>(dest.GetPixel(i, 0) & 0xFF));
        rows.insert(static_cast<int32_t>(dest.GetPixel(0, i) >> 8));
    }
    ASSERT_EQ(cols.size(), 24u);
    EXPECT_EQ(cols, rows);
    for (int32_t group = 0; group < 8; ++group) {
        SCOPED_TRACE(group);
        int32_t kept = 0;
        for (int32_t x = group * 4; x < group * 4 + 4; ++x) {
            kept += static_cast<int32_t>(cols.count(x));
        }
        EXPECT_EQ(kept, 3);  // one pixel dropped from every four
    }
    // Each destination pixel takes a source pixel in order, left to right.
    for (int32_t x = 1; x < 24; ++x) {
        EXPECT_LT(dest.GetPixel(x - 1, 5), dest.GetPixel(x, 5));
    }
}

TEST(RasterOps, StretchedCopyClipsAtTheDestination)
{
    const Surface src = Picture({"rg", "bc"});
    Surface dest(3, 3, kBlack);
    StretchBlt(dest, 1, 1, 4, 4, src, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(Text(dest), Text({"kkk", "krr", "krr"}));
}

}  // namespace
}  // namespace chomper
