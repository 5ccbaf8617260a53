// The loaders and the generators on the real built-in pictures.

#include <gtest/gtest.h>

#include <string>

#include "graphics/PictureSet.h"
#include "graphics/SpriteGenerators.h"
#include "graphics/TutorialPictures.h"
#include "tests/graphics/TextPicture.h"

namespace chomper {
namespace {

using test::Block;

void ExpectSize(const Surface& s, int32_t width, int32_t height, const std::string& name)
{
    EXPECT_EQ(s.Width(), width) << name;
    EXPECT_EQ(s.Height(), height) << name;
}

TEST(BuiltInPictures, GameWindowPicturesLoadWithTheirSizes)
{
    const PictureSet p = PictureSet::Load();
    ExpectSize(p.pChomp[0], 32, 32, "pChomp0");
    ExpectSize(p.pChomp[1], 32, 32, "pChomp1");
    ASSERT_EQ(p.pGhost.size(), 1u);
    ExpectSize(p.pGhost[0], 128, 32, "pGhost0");
    ExpectSize(p.pGhostScared, 128, 32, "pGhostScared");
    ExpectSize(p.pWallTiles, 160, 32, "pWallTiles");
    for (const Surface* tile : {&p.pWall,
                                &p.pPellet,
                                &p.pPowerUp,
                                &p.pBlank,
                                &p.pFang[0],
                                &p.pFang[1],
                                &p.pChompSub[0],
                                &p.pChompSub[1],
                                &p.pPelletSub,
                                &p.pPowerUpSub,
                                &p.Icon}) {
        ExpectSize(*tile, 32, 32, "a 32 x 32 picture");
    }
    for (const Surface& ghost : p.pGhostSub) {
        ExpectSize(ghost, 128, 32, "pGhostSub");
    }
    // The wall as loaded is the red bricks of level 3, and differs from the other levels' tiles.
    EXPECT_EQ(p.pWall, Block(p.pWallTiles, 64, 0, 32, 32));
    EXPECT_NE(p.pWall, Block(p.pWallTiles, 0, 0, 32, 32));
    EXPECT_NE(p.pChomp[0], p.pChomp[1]);
    EXPECT_NE(p.pFang[0], p.pFang[1]);
}

TEST(BuiltInPictures, TutorialSharesTheGameWindowsGhostAndOpeningFrame)
{
    const TutorialPictures t = TutorialPictures::Load();
    const PictureSet p = PictureSet::Load();
    ASSERT_EQ(t.pGhosts.size(), 1u);
    EXPECT_EQ(t.pGhosts[0], p.pGhost[0]);
    EXPECT_EQ(t.pChomp[1], p.pChomp[1]);
    EXPECT_NE(t.pChomp[0], p.pChomp[0]);  // the tutorial's own closing frame
    EXPECT_EQ(t.pMap, Surface(64, 84, kWhite));
    ExpectSize(t.pBackgrnd, 64, 84, "pBackgrnd");
    for (const Surface* s : {&t.pNormal, &t.pMask, &t.pFang, &t.pChomp[0]}) {
        ExpectSize(*s, 32, 32, "a tutorial picture");
    }
    for (const Surface& dummy : t.picDummy) {
        ExpectSize(dummy, 32, 32, "picDummy");
    }
}

TEST(BuiltInPictures, RecolouredGhostsDifferOnlyInTheirBodies)
{
    PictureSet p = PictureSet::Load();
    const Surface base = p.pGhost[0];
    const COLORREF body = base.GetPixel(6, 6);
    ASSERT_EQ(body, kRed);
    PrepareSprites(p, false, false);
    const COLORREF colours[] = {kRed, kGreen, kCyan, kMagenta};
    int32_t bodyPixels = 0;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Surface& ghost = p.pGhost[i];
        ASSERT_EQ(ghost.Width(), 128);
        ASSERT_EQ(ghost.Height(), 96);
        for (int32_t y = 0; y < 32; ++y) {
            for (int32_t x = 0; x < 128; ++x) {
                const COLORREF was = base.GetPixel(x, y);
                const COLORREF expected = was == body ? colours[i] : was == kYellow ? kBlack : was;
                ASSERT_EQ(ghost.GetPixel(x, y), expected) << x << "," << y;
                bodyPixels += was == body ? 1 : 0;
            }
        }
        // Same silhouette, so the same mask, and the scared images shared by all four.
        EXPECT_EQ(Block(ghost, 0, 32, 128, 64), Block(p.pGhost[0], 0, 32, 128, 64));
    }
    EXPECT_GT(bodyPixels, 4 * 4 * 100);
}

TEST(BuiltInPictures, AlternateSetScaredRowIsTheInvertedImage)
{
    PictureSet p = PictureSet::Load();
    const std::array<Surface, 4> subs = p.pGhostSub;
    PrepareSprites(p, true, false);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Surface& ghost = p.pGhost[i];
        const COLORREF key = subs[i].GetPixel(0, 0);
        for (int32_t y = 0; y < 32; ++y) {
            for (int32_t x = 0; x < 128; ++x) {
                const COLORREF drawn = subs[i].GetPixel(x, y);
                const COLORREF image = drawn == key ? kBlack : drawn;
                ASSERT_EQ(ghost.GetPixel(x, y), image);
                ASSERT_EQ(ghost.GetPixel(x, 32 + y), drawn == key ? kWhite : kBlack);
                const COLORREF scared = image == kBlack || image == kWhite ? kBlack : ~image & kWhite;
                ASSERT_EQ(ghost.GetPixel(x, 64 + y), scared) << x << "," << y;
            }
        }
    }
}

TEST(BuiltInPictures, EvilHerosFirstFrameIsTheWideOpenFang)
{
    PictureSet p = PictureSet::Load();
    const Surface wide = p.pFang[1];
    PrepareSprites(p, false, true);
    const COLORREF key = wide.GetPixel(0, 0);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            const COLORREF c = wide.GetPixel(x, y);
            ASSERT_EQ(p.pChomp[0].GetPixel(x, y), c == key ? kBlack : c) << x << "," << y;
        }
    }
}

TEST(BuiltInPictures, HerosEyeStaysAboveItsMouthWhenMirroredWest)
{
    PictureSet p = PictureSet::Load();
    PrepareSprites(p, false, false);
    const Surface& sheet = p.pChomp[0];
    int32_t redPixels = 0;
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            const bool eastRed = sheet.GetPixel(x, y) == kRed;
            EXPECT_EQ(sheet.GetPixel(64 + 31 - x, y) == kRed, eastRed) << x << "," << y;
            redPixels += eastRed ? 1 : 0;
            if (eastRed) {
                EXPECT_LT(y, 16) << "the eye lies in the upper half";
            }
        }
    }
    EXPECT_GT(redPixels, 0);
}

}  // namespace
}  // namespace chomper
