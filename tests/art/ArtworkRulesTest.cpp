#include "tests/art/PictureTestHelpers.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace chomper::art::testing {
namespace {

std::set<Rgb> ColoursIn(const QImage& image, int x0, int y0, int width, int height)
{
    std::set<Rgb> colours;
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x)
            colours.insert(At(image, x, y));
    return colours;
}

std::set<Rgb> ColoursOf(const QImage& image) { return ColoursIn(image, 0, 0, image.width(), image.height()); }

int Count(const QImage& image, int x0, Rgb colour)
{
    int count = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = x0; x < x0 + 32; ++x)
            if (At(image, x, y) == colour)
                ++count;
    return count;
}

constexpr Rgb kOwnKey = 0x1000000;  // an alternate ghost sheet: a background of its own

struct Sprite {
    std::string_view name;
    Rgb key;
};

constexpr Sprite kSprites[] = {
    {"pChomp0", kWhite},
    {"pChomp1", kWhite},
    {"pGhost0", kYellow},
    {"pGhostScared", kYellow},
    {"pFang0", kBlue},
    {"pFang1", kBlue},
    {"pChompSub0", kWhite},
    {"pChompSub1", kWhite},
    {"pGhostSub0", kOwnKey},
    {"pGhostSub1", kOwnKey},
    {"pGhostSub2", kOwnKey},
    {"pGhostSub3", kOwnKey},
    {"frmTutor/pChomp0", kWhite},
};

TEST(ArtworkRules, KeyColourIsTheBackgroundAndNeverInsideASprite)
{
    for (const Sprite& sprite : kSprites) {
        SCOPED_TRACE(std::string(sprite.name));
        const QImage image = Decode(sprite.name);
        ASSERT_FALSE(image.isNull());
        const Rgb key = At(image, 0, 0);
        if (sprite.key != kOwnKey) {
            EXPECT_EQ(key, sprite.key);
        }
        for (int cell = 0; cell < image.width() / 32; ++cell) {
            SCOPED_TRACE("cell " + std::to_string(cell));
            EXPECT_EQ(EnclosedKeyPixels(image, 32 * cell, key), 0);
            EXPECT_GT(32 * 32 - Count(image, 32 * cell, key), 200) << "the cell holds a sprite";
            EXPECT_EQ(At(image, 32 * cell, 0), key) << "every cell stands on the same background";
        }
    }
}

TEST(ArtworkRules, AlternateGhostSheetsEachStandOnTheirOwnPaleBackground)
{
    std::set<Rgb> keys;
    for (std::string_view name : {"pGhostSub0", "pGhostSub1", "pGhostSub2", "pGhostSub3"}) {
        SCOPED_TRACE(std::string(name));
        const QImage image = Decode(name);
        ASSERT_FALSE(image.isNull());
        const Rgb key = At(image, 0, 0);
        const int r = key >> 16, g = (key >> 8) & 0xFF, b = key & 0xFF;
        EXPECT_GE(std::min({r, g, b}), 0x80) << "near white or grey";
        EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), 0x18) << "near white or grey";
        EXPECT_NE(key, kWhite);
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 4u);
}

TEST(ArtworkRules, HeroesHoldTheirColours)
{
    struct Case {
        std::string_view name;
        std::vector<Rgb> holds;
    };
    const Case cases[] = {
        {"pChomp0", {kBlack, kYellow, kRed}},
        {"pChomp1", {kBlack, kYellow, kRed}},
        {"frmTutor/pChomp0", {kBlack, kYellow, kRed}},
        {"pFang0", {kBlack, kYellow, kRed, kWhite}},
        {"pFang1", {kBlack, kYellow, kRed, kWhite}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const std::set<Rgb> colours = ColoursOf(Decode(c.name));
        for (Rgb colour : c.holds)
            EXPECT_EQ(colours.count(colour), 1u) << std::hex << colour;
    }
}

TEST(ArtworkRules, HeroFramesDifferInTheirMouths)
{
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"pChomp0", "pChomp1"}, {"pFang0", "pFang1"}, {"pChompSub0", "pChompSub1"}};
    for (const auto& [closing, opening] : pairs) {
        SCOPED_TRACE(std::string(closing) + " / " + std::string(opening));
        const QImage a = Decode(closing);
        const QImage b = Decode(opening);
        ASSERT_FALSE(a.isNull());
        ASSERT_FALSE(b.isNull());
        // The wide-open mouth lets more background in.
        EXPECT_LT(Count(a, 0, At(a, 0, 0)) + 20, Count(b, 0, At(b, 0, 0)));
    }
}

TEST(ArtworkRules, RedGhostBodyIsAtSixSixAndHoldsOnlyFiveColours)
{
    const QImage ghost = Decode("pGhost0");
    ASSERT_FALSE(ghost.isNull());
    EXPECT_EQ(At(ghost, 6, 6), kRed);
    EXPECT_EQ(ColoursOf(ghost), (std::set<Rgb>{kBlack, kWhite, kBlue, kRed, kYellow}));
    for (int cell = 0; cell < 4; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        EXPECT_GT(Count(ghost, 32 * cell, kRed), 300) << "every heading shows the body";
        EXPECT_GT(Count(ghost, 32 * cell, kBlue), 0) << "pupils";
        EXPECT_GT(Count(ghost, 32 * cell, kWhite), 0) << "eyes and teeth";
    }
}

TEST(ArtworkRules, ScaredGhostHasTheGhostsSilhouette)
{
    const QImage ghost = Decode("pGhost0");
    const QImage scared = Decode("pGhostScared");
    ASSERT_FALSE(ghost.isNull());
    ASSERT_FALSE(scared.isNull());
    int mismatched = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 128; ++x)
            if ((At(ghost, x, y) == kYellow) != (At(scared, x, y) == kYellow))
                ++mismatched;
    EXPECT_EQ(mismatched, 0);
    for (int cell = 0; cell < 4; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        EXPECT_GT(Count(scared, 32 * cell, kMagenta), 0) << "magenta eyes";
        EXPECT_EQ(Count(scared, 32 * cell, kRed), 0);
    }
}

TEST(ArtworkRules, PelletTilesHaveTheirExactShapes)
{
    const QImage pellet = Decode("pPellet");
    const QImage power = Decode("pPowerUp");
    const QImage blank = Decode("pBlank");
    ASSERT_FALSE(pellet.isNull());
    ASSERT_FALSE(power.isNull());
    ASSERT_FALSE(blank.isNull());
    EXPECT_EQ(ColoursOf(blank), std::set<Rgb>{kBlack});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool dot = x >= 13 && x <= 18 && y >= 13 && y <= 18;
            EXPECT_EQ(At(pellet, x, y), dot ? kWhite : kBlack) << x << "," << y;
        }
    EXPECT_EQ(ColoursOf(power), (std::set<Rgb>{kBlack, kWhite}));
    // A disc 20 across at 6..25: each row one run, symmetric, widening to the middle.
    int previousWidth = 0;
    for (int y = 0; y < 32; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        int first = -1, last = -1, count = 0;
        for (int x = 0; x < 32; ++x)
            if (At(power, x, y) == kWhite) {
                if (first < 0)
                    first = x;
                last = x;
                ++count;
            }
        const bool inDisc = y >= 6 && y <= 25;
        EXPECT_EQ(count > 0, inDisc);
        if (y == 15 || y == 16) {
            EXPECT_EQ(count, 20) << "20 across";
        }
        if (count == 0)
            continue;
        EXPECT_EQ(count, last - first + 1) << "one run";
        EXPECT_EQ(first + last, 31) << "centred";
        if (y <= 15) {
            EXPECT_GE(count, previousWidth) << "widening to the middle";
        }
        int mirrored = 0;
        for (int x = 0; x < 32; ++x)
            mirrored += At(power, x, 31 - y) == kWhite;
        EXPECT_EQ(count, mirrored) << "top and bottom halves mirror";
        previousWidth = count;
    }
}

TEST(ArtworkRules, MoneyTilesShowAGreenSymbolOnADarkGround)
{
    int symbolPixels[2] = {};
    int i = 0;
    for (std::string_view name : {"pPelletSub", "pPowerUpSub"}) {
        SCOPED_TRACE(std::string(name));
        const QImage tile = Decode(name);
        ASSERT_FALSE(tile.isNull());
        const Rgb ground = At(tile, 0, 0);
        EXPECT_LE(std::max({ground >> 16, (ground >> 8) & 0xFF, ground & 0xFF}), 0x30u);
        int green = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const Rgb c = At(tile, x, y);
                const unsigned r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
                if (g >= 0x90 && g > r + 0x30 && g > b + 0x40)
                    ++green;
            }
        EXPECT_GT(green, 0);
        symbolPixels[i++] = green;
    }
    EXPECT_GT(symbolPixels[1], 3 * symbolPixels[0]) << "the power pellet's symbol is the large one";
}

TEST(ArtworkRules, IconIsTheGreenSymbolOnTheBlueOvalAtEverySizeOnATransparentGround)
{
    for (std::string_view name : {"Icon16", "Icon22", "Icon", "Icon48", "Icon64", "Icon128"}) {
        SCOPED_TRACE(std::string(name));
        const QImage icon = Decode(name);
        ASSERT_FALSE(icon.isNull());
        const int size = icon.width();
        for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(qAlpha(icon.pixel(x, y)), 0) << "corner " << x << "," << y;
        int green = 0, blue = 0, red = 0, seeThrough = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                if (qAlpha(icon.pixel(x, y)) == 0) {
                    ++seeThrough;
                    continue;
                }
                const Rgb c = At(icon, x, y);
                const unsigned r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
                green += g >= 0xC0 && g > r + 0x30 && g > b + 0x30;
                blue += b >= 0x50 && b > r + 0x30 && b > g + 0x30 && b < 0xA0;
                red += r >= 0x70 && r < 0xC0 && g < 0x40 && b < 0x40;
            }
        const int area = size * size;
        EXPECT_GT(seeThrough, area / 10) << "the ground around the oval";
        EXPECT_GT(green, area / 12) << "the symbol";
        EXPECT_GT(blue, area / 4) << "the oval";
        EXPECT_GT(red, area / 12) << "the border";
    }
}

}  // namespace
}  // namespace chomper::art::testing
