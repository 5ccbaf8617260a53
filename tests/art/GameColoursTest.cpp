#include "tests/art/ColourDifference.h"

#include "graphics/PictureSet.h"
#include "graphics/SpriteGenerators.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace chomper::art::testing {
namespace {

Rgb ToRgb(COLORREF colour) { return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF); }

// The most frequent colour of the block, black left out unless asked for: the body of a sprite
// on its black ground, the stone of a wall tile.
Rgb Dominant(const Surface& surface, int x0, int y0, int width, int height, bool countBlack = false)
{
    std::map<Rgb, int> counts;
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x) {
            const COLORREF colour = surface.GetPixel(x, y);
            if (countBlack || colour != kBlack)
                ++counts[ToRgb(colour)];
        }
    Rgb best = kBlack;
    int bestCount = 0;
    for (const auto& [colour, count] : counts)
        if (count > bestCount) {
            best = colour;
            bestCount = count;
        }
    return best;
}

std::string Hex(Rgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", colour);
    return text;
}

// The sheets as a game prepares them: the alternate set, as every game runs.
class GameColours : public ::testing::Test {
protected:
    void SetUp() override
    {
        pictures = PictureSet::Load();
        PrepareSprites(pictures, true, false);
        for (const Surface& ghost : pictures.pGhost) {
            bodies.push_back(Dominant(ghost, 0, 0, 128, 32));
            scared.push_back(Dominant(ghost, 0, 64, 128, 32));
        }
        hero = Dominant(pictures.pChomp[0], 0, 0, 128, 32);
    }

    PictureSet pictures;
    std::vector<Rgb> bodies;
    std::vector<Rgb> scared;
    Rgb hero = kBlack;
};

TEST(ColourDifference, MatchesPublishedPairs)
{
    // Pairs of the CIEDE2000 reference data set, with their published differences.
    struct Pair {
        Lab first, second;
        double difference;
    };
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.difference);
        EXPECT_NEAR(DeltaE2000(pair.first, pair.second), pair.difference, 1e-4);
        EXPECT_NEAR(DeltaE2000(pair.second, pair.first), pair.difference, 1e-4);
    }
    const Lab red = ToLab(0xFF0000);
    EXPECT_NEAR(red.L, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
    EXPECT_NEAR(ToLab(kWhite).L, 100, 0.01);
}

TEST_F(GameColours, ScaredGhostsAreNowhereNearAnyGhostOrTheHero)
{
    ASSERT_EQ(bodies.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("ghost " + std::to_string(i) + " " + Hex(bodies[i]) + ", scared " + Hex(scared[i]));
        EXPECT_EQ(scared[i], 0xFFFFFF - bodies[i]) << "the scared body is the inverted body";
        for (std::size_t j = 0; j < 4; ++j) {
            SCOPED_TRACE("ghost " + std::to_string(j) + " " + Hex(bodies[j]));
            EXPECT_GE(DeltaE2000(scared[i], bodies[j]), 20);
        }
        EXPECT_GE(DeltaE2000(scared[i], hero), 20) << "hero " << Hex(hero);
    }
}

TEST_F(GameColours, HeroIsClearlyApartFromEveryGhost)
{
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE("ghost " + std::to_string(i) + " " + Hex(bodies[i]) + ", hero " + Hex(hero));
        EXPECT_GE(DeltaE2000(hero, bodies[i]), 25);
    }
}

TEST_F(GameColours, HeroIsTurnedNeverMirrored)
{
    // A hero that is symmetric about its mouth's axis: West and North are true turns of East,
    // so nothing on it lies on its side or hangs upside down.
    for (const Surface& sheet : pictures.pChomp) {
        int mismatched = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const COLORREF east = sheet.GetPixel(x, y);
                mismatched += sheet.GetPixel(64 + 31 - x, 31 - y) != east;  // half a turn
                mismatched += sheet.GetPixel(96 + y, 31 - x) != east;       // a quarter anticlockwise
            }
        EXPECT_EQ(mismatched, 0);
    }
}

TEST_F(GameColours, PelletsAreCalmAndPowerPelletsStandOut)
{
    const Rgb pellet = Dominant(pictures.pPellet, 0, 0, 32, 32);
    const Rgb power = Dominant(pictures.pPowerUp, 0, 0, 32, 32);
    int pelletLit = 0, powerLit = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            pelletLit += pictures.pPellet.GetPixel(x, y) != kBlack;
            powerLit += pictures.pPowerUp.GetPixel(x, y) != kBlack;
        }
    EXPECT_LE(pelletLit, 20) << "a small mark";
    EXPECT_GT(powerLit, 6 * pelletLit);
    EXPECT_GT(Brightness(power), Brightness(pellet) + 0.2) << Hex(pellet) << " " << Hex(power);

    // The halo: every column and row through the middle meets, from the edge inwards, a lit
    // pixel, then black, then the pellet.
    const auto pattern = [&](int dx, int dy) {
        std::string runs;
        for (int x = dx < 0 ? 31 : 0, y = dy < 0 ? 31 : 0, i = 0; i < 16; ++i, x += dx, y += dy) {
            const char kind = pictures.pPowerUp.GetPixel(dx ? x : 16, dy ? y : 16) == kBlack ? '.' : '#';
            if (runs.empty() || runs.back() != kind)
                runs += kind;
        }
        return runs;
    };
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        EXPECT_EQ(pattern(dx, dy), ".#.#");
    }
    int haloThickness = 0;
    for (int x = 0; x < 16 && !(haloThickness > 0 && pictures.pPowerUp.GetPixel(x, 16) == kBlack); ++x)
        haloThickness += pictures.pPowerUp.GetPixel(x, 16) != kBlack;
    EXPECT_EQ(haloThickness, 1);

    for (Rgb colour : {pellet, power}) {
        SCOPED_TRACE(Hex(colour));
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            EXPECT_GE(DeltaE2000(colour, bodies[i]), 20) << Hex(bodies[i]);
            EXPECT_GE(DeltaE2000(colour, scared[i]), 20) << Hex(scared[i]);
        }
        for (int level = 1; level <= 5; ++level) {
            const Rgb wall = Dominant(pictures.pWallTiles, 32 * level - 32, 0, 32, 32, true);
            EXPECT_GE(DeltaE2000(colour, wall), 20) << "wall " << level << " " << Hex(wall);
        }
    }
}

TEST_F(GameColours, WallsAreOfMiddleBrightnessAndSpritesStandOutOnThem)
{
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("wall " + std::to_string(level));
        double sum = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 32 * level - 32; x < 32 * level; ++x)
                sum += Brightness(ToRgb(pictures.pWallTiles.GetPixel(x, y)));
        const double mean = sum / (32 * 32);
        EXPECT_GE(mean, 0.40);
        EXPECT_LE(mean, 0.60);
        const Rgb wall = Dominant(pictures.pWallTiles, 32 * level - 32, 0, 32, 32, true);
        std::vector<Rgb> sprites = bodies;
        sprites.insert(sprites.end(), scared.begin(), scared.end());
        sprites.push_back(hero);
        for (Rgb sprite : sprites)
            EXPECT_GE(DeltaE2000(sprite, wall), 15) << Hex(sprite) << " on " << Hex(wall);
    }
}

}  // namespace
}  // namespace chomper::art::testing
