#include "graphics/SpriteGenerators.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/graphics/TextPicture.h"

namespace chomper {
namespace {

using test::Block;
using test::Draw;
using test::Text;

// A hero picture in which every pixel has its own colour, on a white strip.
Surface NumberedHero()
{
    Surface hero(32, 32);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 4; x < 32; ++x) {
            hero.SetPixel(x, y, static_cast<COLORREF>(0x010000 + y * 32 + x));
        }
    }
    return hero;
}

TEST(CreateChomperFrames, TurnsAndMirrorsEastIntoTheOtherHeadings)
{
    const Surface east = NumberedHero();
    Surface sheet = east;
    CreateChomperFrames(sheet, GeneratorFlavour::Tutorial);
    ASSERT_EQ(sheet.Width(), 128);
    ASSERT_EQ(sheet.Height(), 32);  // the tutorial's copy leaves the masks to its caller
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            const COLORREF c = east.GetPixel(x, y);
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            ASSERT_EQ(sheet.GetPixel(x, y), c);            // East as drawn
            ASSERT_EQ(sheet.GetPixel(32 + 31 - y, x), c);  // South: quarter turn clockwise
            ASSERT_EQ(sheet.GetPixel(64 + 31 - x, y), c);  // West: mirrored, top stays top
            ASSERT_EQ(sheet.GetPixel(96 + y, 31 - x), c);  // North: quarter turn anticlockwise
        }
    }
}

TEST(CreateChomperFrames, EyeAboveTheMouthInEveryHeading)
{
    Surface hero(32, 32);
    Draw(hero, 14, 6, {"rr", "rr"});  // the eye, above the middle
    Draw(hero, 28, 16, {"kkkk"});     // the mouth, at the right edge
    CreateChomperFrames(hero, GeneratorFlavour::Tutorial);
    EXPECT_EQ(Text(Block(hero, 64 + 16, 6, 2, 2)), Text({"rr", "rr"}));           // West: eye on top
    EXPECT_EQ(Text(Block(hero, 64, 16, 4, 1)), Text({"kkkk"}));                   // mouth at the left
    EXPECT_EQ(Text(Block(hero, 32 + 15, 28, 1, 4)), Text({"k", "k", "k", "k"}));  // South: bottom
    EXPECT_EQ(Text(Block(hero, 96 + 16, 0, 1, 4)), Text({"k", "k", "k", "k"}));   // North: top
    EXPECT_EQ(Text(Block(hero, 96 + 6, 16, 2, 2)), Text({"rr", "rr"}));           // North: eye at its left
}

TEST(CreateChomperFrames, GameFlavourAddsTheMasks)
{
    Surface hero(32, 32);
    Draw(hero, 0, 1, {"wrk"});
    CreateChomperFrames(hero, GeneratorFlavour::Game);
    ASSERT_EQ(hero.Height(), 64);
    EXPECT_EQ(Text(Block(hero, 0, 0, 3, 2)), Text({"kkk", "krk"}));
    EXPECT_EQ(Text(Block(hero, 0, 32, 3, 2)), Text({"www", "wkk"}));
    EXPECT_EQ(Text(Block(hero, 64, 1, 3, 1)), Text({"kkk"}));  // West's background blackened too
}

TEST(CreateMasks, KeyColourBecomesTransparentEvenInsideTheSprite)
{
    Surface sheet(128, 32);
    Draw(sheet, 1, 1, {"kkk", "kwk", "krk"});  // a pixel of the key colour inside the outline
    Draw(sheet, 126, 30, {"rr", "rk"});        // the last column is handled too
    CreateMasks(sheet);
    ASSERT_EQ(sheet.Height(), 64);
    EXPECT_EQ(Text(Block(sheet, 0, 0, 4, 4)), Text({"kkkk", "kkkk", "kkkk", "kkrk"}));
    EXPECT_EQ(Text(Block(sheet, 0, 32, 4, 4)), Text({"wwww", "wkkk", "wkwk", "wkkk"}));
    EXPECT_EQ(Text(Block(sheet, 124, 28, 4, 4)), Text({"kkkk", "kkkk", "kkrr", "kkrk"}));
    EXPECT_EQ(Text(Block(sheet, 124, 60, 4, 4)), Text({"wwww", "wwww", "wwkk", "wwkk"}));
}

TEST(CreateMasks, KeyIsTheTopLeftPixelWhateverItsColour)
{
    Surface sheet(128, 32, kYellow);
    Draw(sheet, 0, 1, {"ywr"});
    CreateMasks(sheet);
    EXPECT_EQ(Text(Block(sheet, 0, 1, 3, 1)), Text({"kwr"}));
    EXPECT_EQ(Text(Block(sheet, 0, 33, 3, 1)), Text({"wkk"}));
}

TEST(CreateNewGhost, ChangesOnlyTheBodyPixels)
{
    Surface base(128, 32, kYellow);
    Draw(base, 4, 4, {"kkkkk", "koook", "koook", "kwbwk", "kkkkk"});
    Draw(base, 100, 10, {"or", "ow"});
    for (const COLORREF lColor : {kGreen, kCyan, kMagenta}) {
        SCOPED_TRACE(lColor);
        const Surface ghost = CreateNewGhost(base, lColor);
        ASSERT_EQ(ghost.Width(), 128);
        ASSERT_EQ(ghost.Height(), 32);
        for (int32_t y = 0; y < 32; ++y) {
            for (int32_t x = 0; x < 128; ++x) {
                const COLORREF was = base.GetPixel(x, y);
                ASSERT_EQ(ghost.GetPixel(x, y), was == 0x0080FF ? lColor : was) << x << "," << y;
            }
        }
    }
}

// An image row after CreateMasks: black background, the sprite in several colours.
Surface MaskedGhost()
{
    Surface ghost(128, 32, kYellow);
    Draw(ghost, 4, 4, {"kkkkk", "krrrk", "kweek", "kbobk"});
    Draw(ghost, 70, 20, {"rwk", "ybe"});
    CreateMasks(ghost);
    return ghost;
}

TEST(CreateScaredFrames, AlternateSetInvertsTheImageRowButBlackAndWhiteComeOutBlack)
{
    const Surface masked = MaskedGhost();
    Surface ghost = masked;
    CreateScaredFrames(ghost, true, Surface(128, 32, kBlue));
    ASSERT_EQ(ghost.Height(), 96);
    EXPECT_EQ(Block(ghost, 0, 0, 128, 64), Block(masked, 0, 0, 128, 64));
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 128; ++x) {
            const COLORREF image = masked.GetPixel(x, y);
            const COLORREF expected = image == kBlack || image == kWhite ? kBlack : ~image & kWhite;
            ASSERT_EQ(ghost.GetPixel(x, 64 + y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(ghost.GetPixel(6, 64 + 6), 0x7F7F7Fu);  // grey inverted
}

TEST(CreateScaredFrames, NormalSetCopiesTheScaredPictureWithYellowBlackened)
{
    Surface scared(128, 32, kYellow);
    Draw(scared, 4, 4, {"kbbbk", "bmbmb", "bwkwb", "ybyby"});
    const Surface masked = MaskedGhost();
    Surface ghost = masked;
    CreateScaredFrames(ghost, false, scared);
    ASSERT_EQ(ghost.Height(), 96);
    EXPECT_EQ(Block(ghost, 0, 0, 128, 64), Block(masked, 0, 0, 128, 64));
    EXPECT_EQ(Text(Block(ghost, 3, 67, 7, 6)),
              Text({"kkkkkkk", "kkbbbkk", "kbmbmbk", "kbwkwbk", "kkbkbkk", "kkkkkkk"}));
    EXPECT_EQ(Text(Block(ghost, 120, 90, 8, 6)), Text(Surface(8, 6, kBlack)));
}

// Each base picture carries its own marker colour at (10, 10), so a test can tell which
// picture ended up in which box.
Surface Hero(COLORREF background, COLORREF marker)
{
    Surface hero(32, 32, background);
    hero.SetPixel(10, 10, marker);
    hero.SetPixel(11, 10, kBlack);
    return hero;
}

Surface Ghost(COLORREF background, COLORREF body, COLORREF marker)
{
    Surface ghost(128, 32, background);
    for (int32_t cell = 0; cell < 4; ++cell) {
        BitBlt(ghost, 32 * cell + 4, 4, 8, 8, Surface(8, 8, body), 0, 0, SRCCOPY);
        ghost.SetPixel(32 * cell + 7, 7, kWhite);
        ghost.SetPixel(32 * cell + 8, 7, kBlue);
    }
    ghost.SetPixel(10, 10, marker);
    return ghost;
}

PictureSet FixturePictures()
{
    PictureSet p;
    p.pChomp = {Hero(kWhite, 0x000001), Hero(kWhite, 0x000002)};
    p.pFang = {Hero(kBlue, 0x000003), Hero(kBlue, 0x000004)};
    p.pChompSub = {Hero(kWhite, 0x000005), Hero(kWhite, 0x000006)};
    p.pGhost = {Ghost(kYellow, kRed, 0x000010)};
    for (uint32_t i = 0; i < 4; ++i) {
        p.pGhostSub[i] = Ghost(0xE0E0E0 + i, 0x202020 + i, 0x000020 + i);
    }
    p.pGhostScared = Ghost(kYellow, kBlue, 0x000030);
    p.pPellet = Hero(kBlack, 0x000040);
    p.pPowerUp = Hero(kBlack, 0x000041);
    p.pPelletSub = Hero(kBlack, 0x000042);
    p.pPowerUpSub = Hero(kBlack, 0x000043);
    return p;
}

// What the image row shows of a base picture: its key colour blackened.
Surface OnBlack(Surface picture)
{
    const COLORREF key = picture.GetPixel(0, 0);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) {
            if (picture.GetPixel(x, y) == key) {
                picture.SetPixel(x, y, kBlack);
            }
        }
    }
    return picture;
}

TEST(PrepareSprites, BuildsEverySheetFromThePicturesTheOptionsChoose)
{
    const PictureSet base = FixturePictures();
    const struct {
        const char* name;
        bool bAlt;
        bool bEvil;
        std::array<const Surface*, 2> hero;
    } cases[] = {
        {"normal", false, false, {&base.pChomp[0], &base.pChomp[1]}},
        {"evil", false, true, {&base.pFang[1], &base.pFang[0]}},
        {"alt", true, false, {&base.pChompSub[0], &base.pChompSub[1]}},
        {"alt and evil", true, true, {&base.pFang[1], &base.pFang[0]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureSet p = FixturePictures();
        PrepareSprites(p, c.bAlt, c.bEvil);
        for (size_t k = 0; k < 2; ++k) {
            ASSERT_EQ(p.pChomp[k].Width(), 128);
            ASSERT_EQ(p.pChomp[k].Height(), 64);
            EXPECT_EQ(Block(p.pChomp[k], 0, 0, 32, 32), OnBlack(*c.hero[k])) << "pChomp " << k;
        }
        ASSERT_EQ(p.pGhost.size(), 4u);
        const COLORREF bodies[] = {kRed, kGreen, kCyan, kMagenta};
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "pGhost " << i);
            ASSERT_EQ(p.pGhost[i].Width(), 128);
            ASSERT_EQ(p.pGhost[i].Height(), 96);
            const Surface expected = c.bAlt ? base.pGhostSub[i] : CreateNewGhost(base.pGhost[0], bodies[i]);
            EXPECT_EQ(Block(p.pGhost[i], 0, 0, 128, 32), OnBlack(expected));
            EXPECT_EQ(p.pGhost[i].GetPixel(6, 32 + 6), kBlack);  // the mask row is in place
            EXPECT_EQ(p.pGhost[i].GetPixel(0, 32), kWhite);
            const Surface scared = Block(p.pGhost[i], 0, 64, 128, 32);
            if (c.bAlt) {
                EXPECT_EQ(scared.GetPixel(6, 6), ~expected.GetPixel(6, 6) & kWhite);
            } else {
                EXPECT_EQ(scared, OnBlack(base.pGhostScared));  // the same for all four
            }
        }
        EXPECT_EQ(p.pPellet, c.bAlt ? base.pPelletSub : base.pPellet);
        EXPECT_EQ(p.pPowerUp, c.bAlt ? base.pPowerUpSub : base.pPowerUp);
    }
}

TEST(PictureSet, WallTileOfTheLevel)
{
    PictureSet p;
    p.pWallTiles = Surface(160, 32);
    for (int32_t k = 1; k <= 5; ++k) {
        BitBlt(p.pWallTiles, 32 * k - 32, 0, 32, 32, Surface(32, 32, 0x000100 * k), 0, 0, SRCCOPY);
    }
    p.pWall = Surface(32, 32, kRed);
    for (int16_t k : {1, 5, 3}) {
        SCOPED_TRACE(k);
        p.UseWallTile(k);
        EXPECT_EQ(p.pWall, Surface(32, 32, 0x000100 * static_cast<COLORREF>(k)));
    }
}

}  // namespace
}  // namespace chomper
