#include <gtest/gtest.h>

#include "tests/rules/ScriptedHost.h"

namespace chomper::test {
namespace {

// Every open cell of this room is a junction; the wall at (4, 3) blocks one way.
const std::vector<std::string> kRoom = {
    "XXXXXXX",
    "X.....X",
    "X..X..X",
    "X.....X",
    "X.....X",
    "XXXXXXX",
};

void PutOnCell(Actor& actor, int32_t col, int32_t row, int32_t heading)
{
    actor.lX = (col - 1) * W;
    actor.lY = (row - 1) * H;
    actor.lHeading = heading;
}

TEST(Ghosts, ChaseTakesTheLongerAxisFirstAndTheVerticalOnTies)
{
    struct {
        const char* name;
        int32_t ghostCol, ghostRow, heroCol, heroRow;
        int32_t heading;
    } cases[] = {
        {"farther across", 3, 4, 6, 3, East},
        {"farther up", 3, 4, 4, 2, North},
        {"a tie goes vertical", 3, 4, 5, 2, North},
        {"a tie down and left goes down", 3, 4, 2, 5, South},
        {"on the ghost's cell: North", 3, 4, 3, 4, North},
        {"same column, the way up walled: West", 4, 4, 4, 2, West},
        {"same row, the way across walled: North", 3, 3, 6, 3, North},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.game.BuildGrid(kRoom);
        Actor& ghost = rig.State().Ghosts[0];
        PutOnCell(ghost, c.ghostCol, c.ghostRow, South);
        ghost.iRank = 1;
        rig.host.randomValues = {0.0f};  // r = 1: a rank-1 ghost chases
        rig.game.DecideAndMoveGhost(0, c.heroCol, c.heroRow);
        EXPECT_EQ(ghost.lHeading, c.heading);
        EXPECT_EQ(rig.host.Events("rand").size(), 1u);
    }
}

TEST(Ghosts, ChaseStepsWriteTheHeadingEvenWhenWalled)
{
    Rig rig;
    rig.game.BuildGrid(kRoom);
    int32_t newCol = 4;
    int32_t dir = -1;
    rig.game.ChaseStepX(1, 3, 3, newCol, dir);  // (4, 3) is the wall
    EXPECT_EQ(newCol, 4);
    EXPECT_EQ(dir, East);
    int32_t newRow = 0;
    rig.game.ChaseStepY(0, 2, 3, newRow, dir);
    EXPECT_EQ(newRow, 2);
    EXPECT_EQ(dir, North);
    rig.game.ChaseStepY(2, 2, 3, newRow, dir);
    EXPECT_EQ(newRow, 4);
    EXPECT_EQ(dir, South);
}

TEST(Ghosts, RankAndFrightDecideWhetherAGhostChases)
{
    struct {
        const char* name;
        int16_t rank;
        bool bScared;
        float draw;  // r = floor(draw * 10) + 1
        int32_t heading;
    } cases[] = {
        {"rank at least r chases", 4, false, 0.35f, East},
        {"rank below r wanders", 3, false, 0.35f, South},
        {"rank 0 never chases", 0, false, 0.0f, South},
        {"scared never chases", 9, true, 0.0f, South},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.game.BuildGrid(kRoom);
        Actor& ghost = rig.State().Ghosts[2];
        PutOnCell(ghost, 2, 4, East);
        ghost.iRank = c.rank;
        ghost.bScared = c.bScared;
        rig.host.randomValues = {c.draw, 0.3f};  // a wander draws 1: South
        rig.game.DecideAndMoveGhost(2, 6, 4);
        EXPECT_EQ(ghost.lHeading, c.heading);
        // The chase draw is made whatever the rank or fright.
        EXPECT_NE(rig.host.Events("rand").front().find(R"("lo":1,"hi":10)"), std::string::npos);
    }
}

TEST(Ghosts, AWanderNeverTurnsBackNorIntoAWall)
{
    struct {
        const char* name;
        int32_t col, row, heading;
        std::vector<float> draws;  // after the chase draw
        int32_t chosen;
        size_t rands;
    } cases[] = {
        {"the reverse is drawn again", 3, 4, East, {0.6f, 0.3f}, South, 3},
        {"a wall is drawn again", 2, 2, East, {0.9f, 0.0f}, East, 3},
        {"reverse then wall then open", 2, 2, North, {0.3f, 0.9f, 0.0f}, East, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.game.BuildGrid(kRoom);
        Actor& ghost = rig.State().Ghosts[1];
        PutOnCell(ghost, c.col, c.row, c.heading);
        rig.host.randomValues = {0.9f};
        rig.host.randomValues.insert(rig.host.randomValues.end(), c.draws.begin(), c.draws.end());
        rig.game.DecideAndMoveGhost(1, 6, 5);
        EXPECT_EQ(ghost.lHeading, c.chosen);
        EXPECT_EQ(rig.host.Events("rand").size(), c.rands);
    }
}

TEST(Ghosts, BetweenJunctionsAGhostKeepsItsHeading)
{
    Rig rig;
    rig.game.BuildGrid({"XXXXXXX", "X.....X", "XXXXXXX"});
    Actor& ghost = rig.State().Ghosts[0];
    ghost.iRank = 10;
    struct {
        int32_t lX;
        const char* name;
    } cases[] = {{64, "on a corridor cell"}, {72, "between cells"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ghost.lX = c.lX;
        ghost.lY = 32;
        ghost.lHeading = East;
        rig.game.DecideAndMoveGhost(0, 2, 2);  // the hero right behind it
        EXPECT_EQ(ghost.lHeading, East);
        EXPECT_EQ(ghost.lX, c.lX + 8);
    }
    EXPECT_TRUE(rig.host.Events("rand").empty());
}

TEST(Ghosts, PlacedInTheFourInnerCornersWithTheirHeadings)
{
    Rig rig;
    rig.game.LoadSmallMaze();
    rig.game.PlaceGhosts();
    const Actor* g = rig.State().Ghosts;
    const int32_t expected[4][3] = {{32, 32, East}, {704, 32, South}, {32, 512, North}, {704, 512, West}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g[k].lX, expected[k][0]);
        EXPECT_EQ(g[k].lY, expected[k][1]);
        EXPECT_EQ(g[k].lHeading, expected[k][2]);
    }
}

TEST(Ghosts, AnEatenGhostGoesToTheFarthestCornerTheEarlierOnTies)
{
    // Small maze corners: top-left (32, 32), top-right (704, 32), bottom-left (32, 512),
    // bottom-right (704, 512).
    struct {
        const char* name;
        int32_t lX, lY;
        int32_t toX, toY;
    } cases[] = {
        {"from top-left", 32, 32, 704, 512},
        {"from near bottom-right", 680, 488, 32, 32},
        {"from the exact middle: top-left first", 368, 272, 32, 32},
        {"from the top middle: bottom-left before bottom-right", 368, 32, 32, 512},
        {"from the right side", 704, 200, 32, 512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.game.LoadSmallMaze();
        Actor ghost;
        ghost.lX = c.lX;
        ghost.lY = c.lY;
        ghost.lHeading = North;
        ghost.bScared = true;
        rig.game.RespawnGhost(ghost);
        EXPECT_EQ(ghost.lX, c.toX);
        EXPECT_EQ(ghost.lY, c.toY);
        EXPECT_FALSE(ghost.bScared);
        EXPECT_EQ(ghost.lHeading, North);
    }
}

// The hero on cell (12, 9) of the small maze, the ghosts far off unless a case moves them.
struct CollisionRig : Rig {
    CollisionRig()
    {
        game.LoadSmallMaze();
        State().Hero.lX = 352;
        State().Hero.lY = 256;
        State().lGhostBonus = 200;
        State().iLives = 3;
        for (Actor& ghost : State().Ghosts) {
            ghost.lX = 1000;
            ghost.lY = 1000;
        }
    }
};

TEST(Ghosts, EatenGhostsScoreADoublingBonusThatANewPowerPelletKeeps)
{
    CollisionRig rig;
    GameState& s = rig.State();
    for (Actor& ghost : s.Ghosts) {
        ghost.lX = s.Hero.lX;
        ghost.lY = s.Hero.lY;
        ghost.bScared = true;
    }
    rig.game.TestCollisions();
    EXPECT_EQ(s.lScore, 200 + 400 + 800 + 1600);
    EXPECT_EQ(s.lGhostBonus, 3200);
    EXPECT_EQ(s.iLives, 3);
    EXPECT_FALSE(s.bLifeLost);
    EXPECT_EQ(rig.host.Events("pause"), std::vector<std::string>(4, R"({"ev":"pause","ms":600})"));
    for (const Actor& ghost : s.Ghosts) {
        EXPECT_FALSE(ghost.bScared);
        EXPECT_EQ(ghost.lX, 704);  // the hero stands nearer the top-left
        EXPECT_EQ(ghost.lY, 512);
    }

    // A second power pellet while the power is on.
    s.Grid(s.Hero.lX / W + 1, s.Hero.lY / H + 1).lKind = PowerPellet;
    s.iPowerTimer = 30;
    rig.game.DrawActor(-1);
    EXPECT_EQ(s.iPowerTimer, 120);
    for (const Actor& ghost : s.Ghosts) {
        EXPECT_TRUE(ghost.bScared);  // the eaten and respawned ones too
    }
    s.Ghosts[3].lX = s.Hero.lX + 16;
    s.Ghosts[3].lY = s.Hero.lY - 16;
    rig.game.TestCollisions();
    EXPECT_EQ(s.lScore, 3000 + 50 + 3200);
    EXPECT_EQ(s.lGhostBonus, 6400);
}

TEST(Ghosts, TouchingMeansCentresAtMostSixteenApartOnBothAxes)
{
    struct {
        int32_t dx, dy;
        bool bTouch;
    } cases[] = {{16, 16, true}, {-16, 0, true}, {0, 17, false}, {24, 0, false}, {8, -16, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        CollisionRig rig;
        GameState& s = rig.State();
        s.Ghosts[2].lX = s.Hero.lX + c.dx;
        s.Ghosts[2].lY = s.Hero.lY + c.dy;
        rig.game.TestCollisions();
        EXPECT_EQ(s.bLifeLost, c.bTouch);
    }
}

TEST(Ghosts, OneFrameCostsOneLifeAtMost)
{
    struct {
        const char* name;
        bool bScared[2];
        int32_t score;
    } cases[] = {
        {"two normal ghosts", {false, false}, 0},
        {"a scared and a normal ghost", {true, false}, 200},
        {"a normal and a scared ghost", {false, true}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CollisionRig rig;
        GameState& s = rig.State();
        for (int k = 0; k < 2; ++k) {
            s.Ghosts[k].lX = s.Hero.lX + 8;
            s.Ghosts[k].lY = s.Hero.lY;
            s.Ghosts[k].bScared = c.bScared[k];
        }
        rig.game.TestCollisions();
        EXPECT_TRUE(s.bLifeLost);
        EXPECT_EQ(s.iLives, 2);
        EXPECT_EQ(s.lScore, c.score);
    }
}

TEST(Ghosts, EatingAGhostWithSoundOnPlaysItsSoundToTheEnd)
{
    CollisionRig rig;
    GameState& s = rig.State();
    s.bSoundOn = true;
    s.Ghosts[0].lX = s.Hero.lX;
    s.Ghosts[0].lY = s.Hero.lY;
    s.Ghosts[0].bScared = true;
    rig.game.TestCollisions();
    EXPECT_EQ(rig.host.Events("sound"),
              std::vector<std::string>{R"({"ev":"sound","file":"Data4.dat","wait":true})"});
    EXPECT_TRUE(rig.host.Events("pause").empty());
}

TEST(Ghosts, ThePowerTimerCountsDownBlinksAndEnds)
{
    Rig rig;
    GameState& s = rig.State();
    s.iPowerTimer = 120;
    s.lGhostBonus = 800;
    for (Actor& ghost : s.Ghosts) {
        ghost.bScared = true;
    }
    std::vector<int> blinking;
    for (int frame = 0; frame < 121; ++frame) {
        rig.game.CountDownPower();
        if (s.bBlink) {
            blinking.push_back(s.iPowerTimer);
        }
    }
    const std::vector<int> expected = {40, 39, 38, 37, 36, 30, 29, 28, 27, 26,
                                       20, 19, 18, 17, 16, 10, 9,  8,  7,  6};
    EXPECT_EQ(blinking, expected);
    EXPECT_EQ(s.iPowerTimer, 0);
    EXPECT_FALSE(s.bBlink);
    EXPECT_EQ(s.lGhostBonus, 200);
    for (const Actor& ghost : s.Ghosts) {
        EXPECT_FALSE(ghost.bScared);
    }
}

}  // namespace
}  // namespace chomper::test
