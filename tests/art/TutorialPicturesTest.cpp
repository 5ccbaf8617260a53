#include "tests/art/PictureTestHelpers.h"

#include <gtest/gtest.h>

#include <QImage>

#include <set>
#include <string>
#include <string_view>

namespace chomper::art::testing {
namespace {

enum class Heading { East, South, West, North };

// The hero turned as the frame generator turns it: a quarter turn clockwise for South, a mirror
// left to right for West, and the South picture mirrored and flipped top to bottom for North.
QImage Turned(const QImage& east, Heading heading)
{
    QImage south = east;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            south.setPixel(31 - y, x, east.pixel(x, y));
    switch (heading) {
    case Heading::East: return east;
    case Heading::South: return south;
    case Heading::West: return east.mirrored(true, false);
    case Heading::North: return south.mirrored(true, true);
    }
    return east;
}

int Differences(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return -1;
    int differences = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (At(actual, x, y) != At(expected, x, y))
                ++differences;
    return differences;
}

QImage OnBlack(const QImage& onWhite) { return Recoloured(onWhite, kWhite, kBlack); }

TEST(TutorialPictures, NormalAndMaskAreTheClosingHeroOnBlackAndItsMask)
{
    const QImage hero = Decode("frmTutor/pChomp0");
    ASSERT_FALSE(hero.isNull());
    EXPECT_EQ(Differences(Decode("frmTutor/pNormal"), OnBlack(hero)), 0);
    EXPECT_EQ(Differences(Decode("frmTutor/pMask"), MaskOf(hero, kWhite)), 0);
    // A slightly different closing frame from the game's.
    EXPECT_GT(Differences(hero, Decode("pChomp0")), 0);
}

// Background inside the disc the hero fills: the mouth.
int MouthPixels(const QImage& hero)
{
    int mouth = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            mouth += (x - 15) * (x - 15) + (y - 15) * (y - 15) <= 13 * 13 && At(hero, x, y) == kWhite;
    return mouth;
}

TEST(TutorialPictures, ClosingMouthIsClearlyNarrowerThanTheOpeningOne)
{
    const QImage closing = Decode("frmTutor/pChomp0");
    const QImage opening = Decode("pChomp1");
    ASSERT_FALSE(closing.isNull());
    ASSERT_FALSE(opening.isNull());
    EXPECT_GT(MouthPixels(closing), 0);
    EXPECT_LT(2 * MouthPixels(closing), MouthPixels(opening));
}

TEST(TutorialPictures, DummiesAreTheGeneratedSet)
{
    const QImage closing = Decode("frmTutor/pChomp0");
    const QImage opening = Decode("pChomp1");
    ASSERT_FALSE(closing.isNull());
    ASSERT_FALSE(opening.isNull());
    struct Dummy {
        int index;
        bool opening;
        Heading heading;
        bool mask;
    };
    constexpr Dummy kDummies[] = {
        {0, false, Heading::East, false},
        {1, false, Heading::South, false},
        {2, false, Heading::West, false},
        {3, false, Heading::North, false},
        {4, false, Heading::East, true},
        {5, false, Heading::South, true},
        {6, false, Heading::West, true},
        {7, false, Heading::North, true},
        {8, true, Heading::North, true},
        {9, true, Heading::West, true},
        {10, true, Heading::South, true},
        {11, true, Heading::East, true},
        {12, true, Heading::North, false},
        {13, true, Heading::West, false},
        {14, true, Heading::South, false},
        {15, true, Heading::East, false},
    };
    for (const Dummy& dummy : kDummies) {
        const std::string name = "frmTutor/picDummy" + std::to_string(dummy.index);
        SCOPED_TRACE(name);
        const QImage turned = Turned(dummy.opening ? opening : closing, dummy.heading);
        const QImage expected = dummy.mask ? MaskOf(turned, kWhite) : OnBlack(turned);
        EXPECT_EQ(Differences(Decode(name), expected), 0);
    }
}

TEST(TutorialPictures, EvilHeroStandsOnBlack)
{
    const QImage fang = Decode("frmTutor/pFang");
    ASSERT_FALSE(fang.isNull());
    EXPECT_EQ(At(fang, 0, 0), kBlack);
    int yellow = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            yellow += At(fang, x, y) == kYellow;
    EXPECT_GT(yellow, 200);
}

TEST(TutorialPictures, BackgroundIsGreenSpeckleOverALetteredWhiteStrip)
{
    const QImage background = Decode("frmTutor/pBackgrnd");
    ASSERT_FALSE(background.isNull());
    std::set<Rgb> texture;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            texture.insert(At(background, x, y));
    ASSERT_EQ(texture.size(), 3u);
    EXPECT_EQ(texture.count(kBlack), 1u);
    for (Rgb colour : texture) {
        if (colour == kBlack)
            continue;
        const Rgb r = colour >> 16, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
        EXPECT_GT(g, r + 0x30) << std::hex << colour;
        EXPECT_GT(g, b + 0x30) << std::hex << colour;
    }
    int blue = 0;
    for (int y = 64; y < 84; ++y)
        for (int x = 0; x < 64; ++x) {
            const Rgb colour = At(background, x, y);
            EXPECT_TRUE(colour == kWhite || colour == kBlue) << x << "," << y;
            blue += colour == kBlue;
            if (y == 64 || y == 83 || x == 0 || x == 63) {
                EXPECT_EQ(colour, kWhite) << "margin";
            }
        }
    EXPECT_GT(blue, 100) << "the word is lettered";

    // Soft clumps, not single-pixel noise: most neighbours share a pixel's colour, and hardly a
    // pixel stands alone.
    int alike = 0, pairs = 0, alone = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int same = 0, neighbours = 0;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (x + dx < 0 || x + dx > 63 || y + dy < 0 || y + dy > 63)
                    continue;
                ++neighbours;
                same += At(background, x + dx, y + dy) == At(background, x, y);
            }
            alike += same;
            pairs += neighbours;
            alone += same == 0;
        }
    EXPECT_GT(alike, pairs * 3 / 4);
    EXPECT_LT(alone, 64 * 64 / 100);
}

}  // namespace
}  // namespace chomper::art::testing
