/*
 * Runs complete games against a scripted host and checks what the host recorded. Play turns a
 * GameOptions into a rig, lets PlayGame run to its end and hands back the status snapshots, the
 * trace lines and the final state. The snapshots show the game state and the time at a given
 * moment, while the trace shows the order of events; IndexOfStatus leads from the first to the
 * second, and EventsBetween then lists what followed. Several tests depend on how a seeded
 * autopilot game turns out, so a change in the random draws or in the autopilot's choices can call
 * for a new seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "rules/GameResult.h"
#include "rules/Measures.h"
#include "tests/rules/ScriptedHost.h"
#include "tools/replay/Replay.h"

namespace chomper::test {
namespace {

// An autopilot game of the large maze that this seed wins.
constexpr uint32_t kWinningSeed = 1;

// The defaults describe a silent autopilot game of the small maze, which is what Play({}) runs.
// Several tests count on that game holding both a lost life and a cleared level, so a new default
// affects them all.
struct GameOptions {
    // An autopilot game of the small maze that this seed loses, its first life lost before any
    // extra life is won.
    uint32_t lSeed = 9;
    bool bAutopilot = true;
    bool bSoundOn = false;
    bool bLargeMaze = false;
    std::vector<replay::ScriptedKey> script;
    std::vector<MinimisedSpan> minimised;
};

// Holds copies, because the rig that produced them is gone once Play returns.
struct WholeGame {
    std::vector<StatusShot> statuses;
    std::vector<std::string> trace;
    GameState end;
};

// Plays one game from start to end before returning, so tests inspect a finished record and cannot
// step in while it runs. Keys and minimised spans must therefore be planned by time in the
// options.
WholeGame Play(const GameOptions& options)
{
    replay::ReplayOptions replayOptions;
    replayOptions.bAutopilot = options.bAutopilot;
    replay::HeadlessSetup setup;
    setup.lSeed = options.lSeed;
    setup.bAutopilot = options.bAutopilot;
    // The autopilot flag goes both to the key list here and to the setup above; the two must
    // agree.
    setup.keys = replay::KeysToDeliver(replayOptions, options.script);
    Rig rig(setup);
    rig.host.minimised = options.minimised;
    // A reference into the rig, so the settings below reach the game itself, and the same name
    // yields the final state after PlayGame. The settings must be in place before PlayGame starts.
    GameState& s = rig.State();
    s.bSoundOn = options.bSoundOn;
    s.bLargeMaze = options.bLargeMaze;
    s.bAltGraphics = true;
    rig.game.PlayGame();
    return {rig.host.statuses, rig.host.TraceLines(), s};
}

// Matches only at the start of the line, and includes the closing quote of the name, so "maze"
// matches neither "drawmaze" nor a longer name that begins with "maze".
bool IsEvent(const std::string& line, const std::string& ev)
{
    return line.rfind("{\"ev\":\"" + ev + "\"", 0) == 0;
}

std::vector<std::string> EventsOf(const WholeGame& game, const std::string& ev)
{
    std::vector<std::string> found;
    std::copy_if(game.trace.begin(),
                 game.trace.end(),
                 std::back_inserter(found),
                 [&](const std::string& line) { return IsEvent(line, ev); });
    return found;
}

// The trace from the line after `from` up to the next line of event `until` (not included).
std::vector<std::string> EventsBetween(const WholeGame& game, size_t from, const std::string& until)
{
    std::vector<std::string> evs;
    for (size_t i = from + 1; i < game.trace.size() && !IsEvent(game.trace[i], until); ++i) {
        // Random draws and key events are left out so that expected lists stay short. The stop
        // test in the loop header comes first, so "key" still works as `until`.
        if (!IsEvent(game.trace[i], "rand") && !IsEvent(game.trace[i], "key")) {
            // Cuts at the first comma, so a line with further fields becomes {"ev":"pause" without
            // its brace. A line without a comma stays whole, since find gives npos, which is why
            // the expected lists have {"ev":"drawmaze"} with the brace.
            evs.push_back(game.trace[i].substr(0, game.trace[i].find(',')));
        }
    }
    return evs;
}

// Finds the trace line of the status with this zero-based index, relying on the trace holding one
// status line per snapshot in the same order. With too few status lines it returns the trace size,
// for which EventsBetween gives an empty list.
size_t IndexOfStatus(const WholeGame& game, size_t statusIndex)
{
    size_t seen = 0;
    for (size_t i = 0; i < game.trace.size(); ++i) {
        if (IsEvent(game.trace[i], "status") && seen++ == statusIndex) {
            return i;
        }
    }
    return game.trace.size();
}

TEST(GameFlow, AGameStartsWithItsStartValuesAndRanksZeroToThreeDealt)
{
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        GameOptions options;
        options.lSeed = seed;
        options.bAutopilot = false;
        // Only the first status is examined, so the game can be ended early.
        options.script = {{100, vk::Escape, true}};
        const WholeGame game = Play(options);
        ASSERT_FALSE(game.statuses.empty());
        const GameState& first = game.statuses.front().state;
        EXPECT_EQ(first.iLives, 3);
        EXPECT_EQ(first.iLevel, 1);
        EXPECT_EQ(first.lScore, 0);
        EXPECT_EQ(first.iFramesPerSec, 14);
        std::vector<int16_t> ranks;
        for (const Actor& ghost : first.Ghosts) {
            ranks.push_back(ghost.iRank);
        }
        // Sorting drops which ghost got which rank: the check is that 0 to 3 are each dealt once,
        // whatever the seed.
        std::sort(ranks.begin(), ranks.end());
        EXPECT_EQ(ranks, (std::vector<int16_t>{0, 1, 2, 3}));
    }
}

TEST(GameFlow, EscapeDuringTheStartPauseEndsTheGameWithoutAHighScoreCheck)
{
    GameOptions options;
    options.bAutopilot = false;
    options.script = {{500, vk::Escape, true}};
    const WholeGame game = Play(options);
    EXPECT_EQ(game.statuses.size(), 1u);  // the level's, before the pause: no frame ran
    EXPECT_TRUE(EventsOf(game, "highscore").empty());
    EXPECT_TRUE(EventsOf(game, "message").empty());
    EXPECT_EQ(game.trace.back(), R"({"ev":"close"})");
    EXPECT_EQ(ResultOf(game.end), "quit");
}

TEST(GameFlow, ALostLifeRestartsTheLevelKeepingWhatWasEaten)
{
    const WholeGame game = Play({});
    const auto lost = std::find_if(game.statuses.begin(), game.statuses.end(), [](const StatusShot& shot) {
        return shot.state.bLifeLost;
    });
    ASSERT_NE(lost, game.statuses.end());
    const auto i = static_cast<size_t>(lost - game.statuses.begin());
    // Status i shows the catch, i + 1 is sent before the maze is redrawn and the start pause runs,
    // and i + 2 comes from the first frame after it.
    ASSERT_LT(i + 2, game.statuses.size());
    const GameState& caught = game.statuses[i].state;
    const GameState& restart = game.statuses[i + 2].state;  // its first frame

    EXPECT_EQ(caught.iLives, 2);
    EXPECT_EQ(EventsBetween(game, IndexOfStatus(game, i), "key"),
              (std::vector<std::string>{
                  R"({"ev":"pause")", R"({"ev":"status")", R"({"ev":"drawmaze"})", R"({"ev":"pause")"}));
    EXPECT_EQ(restart.iLevel, caught.iLevel);
    EXPECT_EQ(restart.iLives, 2);
    EXPECT_EQ(restart.lScore, caught.lScore);
    EXPECT_EQ(restart.iPelletsEaten, caught.iPelletsEaten);
    EXPECT_EQ(restart.iPowerTimer, 0);
    EXPECT_EQ(restart.lGhostBonus, 200);
    EXPECT_FALSE(restart.bLifeLost);
    for (int32_t row = 1; row <= caught.iMazeRows; ++row) {
        for (int32_t col = 1; col <= caught.iMazeCols; ++col) {
            EXPECT_EQ(restart.Grid(col, row).lKind, caught.Grid(col, row).lKind) << col << "," << row;
        }
    }
    // One frame after the start: the hero a step from its start cell, each ghost a step from its
    // corner, the ranks as they were.
    EXPECT_LE(AbsDiff(restart.Hero.lX, (restart.iHeroStartCol - 1) * W)
                  + AbsDiff(restart.Hero.lY, (restart.iHeroStartRow - 1) * H),
              8);
    const int32_t corners[4][2] = {{32, 32}, {704, 32}, {32, 512}, {704, 512}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(AbsDiff(restart.Ghosts[k].lX, corners[k][0]) + AbsDiff(restart.Ghosts[k].lY, corners[k][1]),
                  8);
        EXPECT_EQ(restart.Ghosts[k].iRank, caught.Ghosts[k].iRank);
        EXPECT_FALSE(restart.Ghosts[k].bScared);
    }
}

TEST(GameFlow, TheLevelEndsOneFullFrameAfterTheLastPelletThenTheNextBeginsFaster)
{
    const WholeGame game = Play({});
    const auto cleared = std::find_if(game.statuses.begin(), game.statuses.end(), [](const StatusShot& shot) {
        return shot.state.bLevelCleared;
    });
    ASSERT_NE(cleared, game.statuses.end());
    const auto c = static_cast<size_t>(cleared - game.statuses.begin());
    ASSERT_GT(c, 0u);
    ASSERT_LT(c + 1, game.statuses.size());
    const GameState& lastPellet = game.statuses[c - 1].state;
    const GameState& extraFrame = game.statuses[c].state;
    const GameState& nextLevel = game.statuses[c + 1].state;

    EXPECT_EQ(lastPellet.iPelletsEaten, lastPellet.iPelletTotal);
    EXPECT_FALSE(lastPellet.bLevelCleared);
    // Packs both coordinates into one number, so a move along either axis changes it: x stays far
    // below 10000, and (32, 64) gives 640032. The hero must have moved in the extra frame.
    EXPECT_NE(extraFrame.Hero.lX + extraFrame.Hero.lY * 10000,
              lastPellet.Hero.lX + lastPellet.Hero.lY * 10000);
    // One whole frame at 14 per second: 1000 / 14 is about 71 ms.
    EXPECT_EQ(game.statuses[c].lMs - game.statuses[c - 1].lMs, 71u);
    EXPECT_EQ(EventsBetween(game, IndexOfStatus(game, c), "key"),
              (std::vector<std::string>{R"({"ev":"status")",
                                        R"({"ev":"maze")",
                                        R"({"ev":"wall")",
                                        R"({"ev":"fit"})",
                                        R"({"ev":"drawmaze"})",
                                        R"({"ev":"pause")"}));
    EXPECT_EQ(nextLevel.iLevel, 2);
    EXPECT_EQ(nextLevel.iFramesPerSec, 15);
    for (int k = 0; k < 4; ++k) {
        // Each ghost goes up one rank from its own earlier rank, so the ranks are not dealt afresh
        // for the new level.
        EXPECT_EQ(nextLevel.Ghosts[k].iRank, extraFrame.Ghosts[k].iRank + 1);
    }
    EXPECT_NE(std::find(game.trace.begin(), game.trace.end(), R"({"ev":"wall","level":2})"),
              game.trace.end());
}

TEST(GameFlow, AWonGameRunsFourteenToEighteenFramesPerSecondThenCongratulatesOnce)
{
    GameOptions options;
    options.lSeed = kWinningSeed;
    options.bLargeMaze = true;
    const WholeGame game = Play(options);
    ASSERT_EQ(ResultOf(game.end), "won") << "the autopilot no longer wins with this seed";

    const std::vector<std::string> tail(game.trace.end() - 3, game.trace.end());
    EXPECT_EQ(
        tail[0],
        R"({"ev":"message","title":"Chomper-Valdoro","text":"Congratulations! You defeated Chomper-Valdoro!"})");
    EXPECT_EQ(tail[1], "{\"ev\":\"highscore\",\"score\":" + std::to_string(game.end.lScore) + "}");
    EXPECT_EQ(tail[2], R"({"ev":"close"})");
    EXPECT_EQ(EventsOf(game, "highscore").size(), 1u);
    EXPECT_EQ(EventsOf(game, "message").size(), 1u);

    // Frame periods per level: the commonest gap between two statuses is the period, and no frame
    // comes early (a frame that paused, for an eaten ghost, is followed at once by the next).
    const uint32_t periods[] = {71, 67, 62, 59, 56};
    for (int16_t level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        std::map<uint32_t, int> gaps;
        for (size_t i = 1; i < game.statuses.size(); ++i) {
            const GameState& s = game.statuses[i].state;
            // Both statuses must belong to the level, or the gap would take in the change of level
            // and its start pause.
            if (s.iLevel == level && game.statuses[i - 1].state.iLevel == level) {
                EXPECT_EQ(s.iFramesPerSec, 13 + level);
                const uint32_t gap = game.statuses[i].lMs - game.statuses[i - 1].lMs;
                EXPECT_TRUE(gap <= 2 || gap >= periods[level - 1]) << gap;
                ++gaps[gap];
            }
        }
        ASSERT_FALSE(gaps.empty());
        // Compares the counts, not the gaps; on a tie the shortest gap wins, as the map is sorted
        // by gap. The assertion above keeps the result from being the end iterator.
        const auto commonest = std::max_element(
            gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_EQ(commonest->first, periods[level - 1]);
    }
}

TEST(GameFlow, LosingTheLastLifeWithSoundOffEndsWithoutAPauseThenChecksTheScore)
{
    const WholeGame game = Play({});
    ASSERT_EQ(ResultOf(game.end), "lost");
    const size_t last = IndexOfStatus(game, game.statuses.size() - 1);
    EXPECT_TRUE(game.statuses.back().state.bLifeLost);
    EXPECT_EQ(game.statuses.back().state.iLives, 0);
    // With "none" as the stop name the list runs on to the end of the trace, so a pause after the
    // last status would show up as an extra entry.
    EXPECT_EQ(EventsBetween(game, last, "none"),
              (std::vector<std::string>{R"({"ev":"highscore")", R"({"ev":"close"})"}));
}

TEST(GameFlow, WithSoundOnEverySilentPauseIsASoundPlayedToItsEnd)
{
    GameOptions options;
    options.bSoundOn = true;
    const WholeGame game = Play(options);
    EXPECT_TRUE(EventsOf(game, "pause").empty());
    const auto count = [&](const std::string& line) {
        return std::count(game.trace.begin(), game.trace.end(), line);
    };
    const auto runs = EventsOf(game, "drawmaze").size();
    long caught = 0;
    for (size_t i = 1; i < game.statuses.size(); ++i) {
        // Counts the changes from not lost to lost, so a flag that stays set over several statuses
        // counts as one catch.
        caught += game.statuses[i].state.bLifeLost && !game.statuses[i - 1].state.bLifeLost;
    }
    // The maze is drawn once for each start or restart of a level, so the number of draws is the
    // number of start sounds expected.
    EXPECT_EQ(count(R"({"ev":"sound","file":"Data1.dat","wait":true})"), static_cast<long>(runs));
    EXPECT_EQ(count(R"({"ev":"sound","file":"Data3.dat","wait":true})"), caught);
    EXPECT_GT(count(R"({"ev":"sound","file":"Data2.dat","wait":false})"), 200);
    EXPECT_EQ(ResultOf(game.end), "lost");
}

TEST(GameFlow, APauseStopsTheFramesAndTheFirstFrameAfterItIsTimedFromItsEnd)
{
    GameOptions options;
    // P pauses at 3000 and resumes at 4000; Pause then stops the game at 6000, and Escape ends it
    // at 7000 from within that pause.
    options.script = {
        {3000, vk::P, true}, {4000, vk::P, true}, {6000, vk::Pause, true}, {7000, vk::Escape, true}};
    const WholeGame game = Play(options);
    std::vector<uint32_t> around;
    for (const StatusShot& shot : game.statuses) {
        // A frame already under way when the key arrives may still finish: 3000 plus a 71 ms
        // period plus 2 ms of slack gives 3073.
        EXPECT_FALSE(shot.lMs > 3073 && shot.lMs < 4000) << shot.lMs;
        EXPECT_FALSE(shot.lMs > 6073) << shot.lMs;
        if (shot.lMs >= 4000 && around.size() < 2) {
            around.push_back(shot.lMs);
        }
    }
    ASSERT_EQ(around.size(), 2u);
    EXPECT_LE(around[0], 4002u);
    // The second frame comes a full period after the first, so the time spent paused is not made
    // up by hurried frames.
    EXPECT_NEAR(static_cast<double>(around[1] - around[0]), 71.0, 2.0);
    EXPECT_TRUE(game.end.bQuit);
    EXPECT_FALSE(game.end.bPaused);  // Escape resumed the game as it ended it
    EXPECT_EQ(ResultOf(game.end), "quit");
    EXPECT_TRUE(EventsOf(game, "highscore").empty());
}

TEST(GameFlow, AfterALongStayMinimisedTheFirstFrameDoesNotWait)
{
    GameOptions options;
    options.minimised = {{3000, 5000}};
    options.script = {{6000, vk::Escape, true}};
    const WholeGame game = Play(options);
    std::vector<uint32_t> after;
    for (const StatusShot& shot : game.statuses) {
        EXPECT_FALSE(shot.lMs > 3073 && shot.lMs < 5000) << shot.lMs;
        if (shot.lMs >= 5000 && after.size() < 3) {
            after.push_back(shot.lMs);
        }
    }
    ASSERT_EQ(after.size(), 3u);
    EXPECT_LE(after[0], 5001u);
    // Unlike after a pause, the second status follows the first almost at once; only the third is
    // a full period later.
    EXPECT_LE(after[1] - after[0], 2u);
    EXPECT_NEAR(static_cast<double>(after[2] - after[1]), 71.0, 2.0);
}

TEST(GameFlow, HelpAndScoreKeysAreHandledAndLeaveThePauseAsItWas)
{
    GameOptions options;
    options.script = {
        {3000, vk::P, true}, {3100, vk::F1, true}, {3200, vk::F3, true}, {3300, vk::Escape, true}};
    const WholeGame game = Play(options);
    EXPECT_EQ(EventsOf(game, "help").size(), 1u);
    EXPECT_EQ(EventsOf(game, "scores").size(), 1u);
    // Had either key resumed the game, statuses would appear between 3100 and the Escape at 3300.
    for (const StatusShot& shot : game.statuses) {
        EXPECT_LE(shot.lMs, 3073u);
    }
}

}  // namespace
}  // namespace chomper::test
