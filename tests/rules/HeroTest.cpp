#include <gtest/gtest.h>

#include "tests/rules/ScriptedHost.h"

namespace chomper::test {
namespace {

// The hero's corridors above; a closed ring below keeps the ghosts busy and out of its way.
const std::vector<std::string> kHeroMaze = {
    "XXXXXXXXXX",
    "X........X",
    "X.XX.XXX.X",
    "X........X",
    "XXXXXXXXXX",
    "X        X",
    "X XXXXXX X",
    "X        X",
    "XXXXXXXXXX",
};

struct HeroStart {
    int32_t col, row;
    int32_t heading;
    bool bMoving;
};

// Runs GameLoop on kHeroMaze for the given frames with the hero placed as asked; returns the
// state after each frame.
std::vector<StatusShot> PlayFrames(int frames, HeroStart start, std::vector<replay::ScriptedKey> keys,
                                   const std::vector<std::string>& maze = kHeroMaze)
{
    keys.push_back({BeforeFrame(frames + 1), vk::Escape, true});
    Rig rig(WithKeys(keys));
    GameState& s = rig.State();
    rig.game.BuildGrid(maze);
    s.iFramesPerSec = 14;
    s.Hero.lX = (start.col - 1) * W;
    s.Hero.lY = (start.row - 1) * H;
    s.Hero.lHeading = s.Hero.lWantedHeading = start.heading;
    s.Hero.bMoving = start.bMoving;
    const int32_t ring[4][3] = {{2, 6, East}, {9, 6, South}, {9, 8, West}, {2, 8, North}};
    for (int k = 0; k < 4; ++k) {
        s.Ghosts[k].lX = (ring[k][0] - 1) * W;
        s.Ghosts[k].lY = (ring[k][1] - 1) * H;
        s.Ghosts[k].lHeading = ring[k][2];
    }
    rig.game.GameLoop();
    EXPECT_EQ(rig.host.statuses.size(), static_cast<size_t>(frames));
    return rig.host.statuses;
}

TEST(Hero, TheReverseArrowTurnsBackInMidCellAtOnce)
{
    const auto shots = PlayFrames(2, {3, 2, East, true}, {{BeforeFrame(2), vk::Left, true}});
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].state.Hero.lX, 72);
    EXPECT_EQ(shots[1].state.Hero.lX, 64);
    EXPECT_EQ(shots[1].state.Hero.lHeading, West);
}

TEST(Hero, AWishWaitsForTheFirstCellWhereItsWayIsOpen)
{
    // Down is tapped between cells of the top corridor; the first open way down is column 5.
    const auto shots = PlayFrames(
        14, {2, 2, East, true}, {{BeforeFrame(2), vk::Down, true}, {BeforeFrame(3), vk::Down, false}});
    ASSERT_EQ(shots.size(), 14u);
    for (int frame = 1; frame <= 12; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(shots[frame - 1].state.Hero.lX, 32 + 8 * frame);
        EXPECT_EQ(shots[frame - 1].state.Hero.lY, 32);
        EXPECT_EQ(shots[frame - 1].state.Hero.lWantedHeading, frame == 1 ? East : South);
    }
    EXPECT_EQ(shots[12].state.Hero.lX, 128);
    EXPECT_EQ(shots[12].state.Hero.lY, 40);
    EXPECT_EQ(shots[12].state.Hero.lHeading, South);
}

TEST(Hero, StopsAtAWallAndStartsOnlyAlongAnOpenWay)
{
    const auto shots = PlayFrames(10,
                                  {8, 2, East, true},
                                  {{0, vk::Right, true},
                                   {BeforeFrame(7), vk::Right, false},
                                   {BeforeFrame(8), vk::Up, true},
                                   {BeforeFrame(9), vk::Up, false},
                                   {BeforeFrame(10), vk::Down, true}});
    ASSERT_EQ(shots.size(), 10u);
    EXPECT_EQ(shots[3].state.Hero.lX, 256);
    for (int frame = 5; frame <= 9; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(shots[frame - 1].state.Hero.lX, 256);
        EXPECT_EQ(shots[frame - 1].state.Hero.lY, 32);
        EXPECT_FALSE(shots[frame - 1].state.Hero.bMoving);
    }
    EXPECT_EQ(shots[9].state.Hero.lY, 40);
    EXPECT_EQ(shots[9].state.Hero.lHeading, South);
    EXPECT_TRUE(shots[9].state.Hero.bMoving);
}

TEST(Hero, WithSeveralArrowsHeldTheLaterInReadingOrderWins)
{
    struct {
        const char* name;
        int16_t first, second;
        int32_t heading;
    } cases[] = {
        {"Up and Left", vk::Up, vk::Left, West},
        {"Down and Right", vk::Down, vk::Right, East},
        {"Up and Down", vk::Up, vk::Down, South},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Column 5 of the top corridor is open West, East and South.
        const auto shots = PlayFrames(2, {5, 2, East, false}, {{0, c.first, true}, {0, c.second, true}});
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_FALSE(shots[0].state.Hero.bMoving);
        EXPECT_EQ(shots[1].state.Hero.lWantedHeading, c.heading);
        EXPECT_EQ(shots[1].state.Hero.lHeading, c.heading);
        EXPECT_TRUE(shots[1].state.Hero.bMoving);
    }
}

TEST(Hero, EatsACellOnceOnArrivalAndScoresIt)
{
    struct {
        const char* name;
        char kind;
        int32_t score;
        int16_t power;
        size_t sounds;
    } cases[] = {
        {"pellet", '.', 10, 0, 1},
        {"power pellet", 'P', 50, 120, 0},
        {"empty", ' ', 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        GameState& s = rig.State();
        rig.game.BuildGrid({"XXXX", "X..X", "XXXX"});
        s.Grid(3, 2).lKind = c.kind == '.' ? Pellet : c.kind == 'P' ? PowerPellet : Empty;
        s.bSoundOn = true;
        s.bBlink = true;
        s.Ghosts[1].bScared = true;
        s.Hero.lX = 64;
        s.Hero.lY = 32;
        rig.game.DrawActor(-1);
        rig.game.DrawActor(-1);  // a second draw on the same cell eats nothing more
        EXPECT_EQ(s.lScore, c.score);
        EXPECT_EQ(s.iPelletsEaten, c.score > 0 ? 1 : 0);
        EXPECT_EQ(s.Grid(3, 2).lKind, Empty);
        EXPECT_EQ(s.iPowerTimer, c.power);
        if (c.kind == 'P') {
            for (const Actor& ghost : s.Ghosts) {
                EXPECT_TRUE(ghost.bScared);
            }
            EXPECT_FALSE(s.bBlink);
        }
        const auto sounds = rig.host.Events("sound");
        ASSERT_EQ(sounds.size(), c.sounds);
        if (c.sounds > 0) {
            EXPECT_EQ(sounds[0], R"({"ev":"sound","file":"Data2.dat","wait":false})");
        }
    }
}

TEST(Hero, MidCellTheHeroEatsNothing)
{
    Rig rig;
    GameState& s = rig.State();
    rig.game.BuildGrid({"XXXXX", "X...X", "XXXXX"});
    s.Hero.lX = 40;
    s.Hero.lY = 32;
    rig.game.DrawActor(-1);
    EXPECT_EQ(s.lScore, 0);
    EXPECT_EQ(s.Grid(2, 2).lKind, Pellet);
    EXPECT_EQ(s.Grid(3, 2).lKind, Pellet);
}

TEST(Hero, TheMouthStepsOnlyWhileMoving)
{
    Rig rig;
    GameState& s = rig.State();
    rig.game.BuildGrid({"XXXX", "X  X", "XXXX"});
    s.Hero.lX = 32;
    s.Hero.lY = 32;
    const int16_t expected[] = {1, 0, 1, 1, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        s.Hero.bMoving = i < 3;
        rig.game.DrawActor(-1);
        EXPECT_EQ(s.iHeroFrame, expected[i]);
    }
}

TEST(Hero, AnExtraLifeComesOnlyAboveEachTenThousand)
{
    struct {
        int32_t lScore;
        int32_t lCountBefore;
        int16_t lives;
        int32_t lCountAfter;
    } cases[] = {
        {10000, 1, 3, 1},
        {10001, 1, 4, 2},
        {20000, 2, 3, 2},
        {20010, 2, 4, 3},
        {35000, 1, 4, 2},  // several thresholds passed: one life this frame, the next later
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lScore);
        Rig rig;
        GameState& s = rig.State();
        s.bSoundOn = true;
        s.iLives = 3;
        s.lScore = c.lScore;
        s.lExtraLifeCount = c.lCountBefore;
        rig.game.AwardExtraLife();
        EXPECT_EQ(s.iLives, c.lives);
        EXPECT_EQ(s.lExtraLifeCount, c.lCountAfter);
        EXPECT_EQ(rig.host.Events("sound").size(), c.lives > 3 ? 1u : 0u);
    }
}

TEST(Hero, ThePowerLastsOneHundredTwentyFramesAndBlinksAtTheEnd)
{
    // The hero eats the power pellet at (3, 4) in frame 4.
    std::vector<std::string> maze = kHeroMaze;
    maze[3][2] = 'P';
    const auto power = PlayFrames(126, {2, 4, East, true}, {}, maze);
    ASSERT_EQ(power.size(), 126u);
    EXPECT_EQ(power[3].state.iPowerTimer, 120);
    for (int frame = 4; frame <= 126; ++frame) {
        SCOPED_TRACE(frame);
        const GameState& s = power[frame - 1].state;
        const bool scared = frame <= 123;
        EXPECT_EQ(s.Ghosts[0].bScared, scared);
        const int timer = s.iPowerTimer;
        const bool blink = (timer <= 40 && timer >= 36) || (timer <= 30 && timer >= 26)
                           || (timer <= 20 && timer >= 16) || (timer <= 10 && timer >= 6);
        EXPECT_EQ(s.bBlink, blink) << "timer " << timer;
    }
    EXPECT_EQ(power[123].state.iPowerTimer, 0);
    EXPECT_EQ(power[123].state.lGhostBonus, 200);
}

}  // namespace
}  // namespace chomper::test
