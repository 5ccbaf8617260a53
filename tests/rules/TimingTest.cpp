#include <gtest/gtest.h>

#include <set>

#include "rules/FrameTiming.h"
#include "tests/rules/ScriptedHost.h"

namespace chomper::test {
namespace {

TEST(FrameTiming, DeadlineRoundsTheFramePeriodHalfToEven)
{
    struct {
        uint32_t g;
        int16_t fps;
        uint32_t deadline;
    } cases[] = {
        {1000, 14, 1071},
        {1000, 15, 1067},
        {1000, 16, 1062},
        {1001, 16, 1064},  // 1063.5 goes to the even 1064: 63 ms
        {1000, 17, 1059},
        {1000, 18, 1056},
        {4294967290u, 16, 56},  // even g across the wrap: 62 ms
        {4294967291u, 16, 58},  // odd g across the wrap: 63 ms
        {4294967295u, 14, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "g " << c.g << " fps " << c.fps);
        EXPECT_EQ(FrameDeadline(c.g, c.fps), c.deadline);
    }
}

TEST(FrameTiming, TickComparisonsHoldAcrossTheWrap)
{
    EXPECT_TRUE(TickBefore(4294967290u, 5));
    EXPECT_FALSE(TickBefore(5, 4294967290u));
    EXPECT_FALSE(TickBefore(7, 7));
    EXPECT_EQ(TicksSince(4294967290u, 5), 11u);
}

TEST(Rand, StaysInBoundsAndYieldsEveryValue)
{
    struct {
        int32_t lo, hi;
    } cases[] = {{1, 10}, {0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << " to " << c.hi);
        Rig rig(WithSeed(7));
        std::set<int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const int32_t value = rig.game.Rand(c.lo, c.hi);
            ASSERT_GE(value, c.lo);
            ASSERT_LE(value, c.hi);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1));
    }
}

TEST(Rand, TheExtremeDrawsGiveTheBounds)
{
    Rig rig;
    rig.host.randomValues = {0.0f, 0.99999994f, 0.5f, 0.0f, 0.99999994f};
    EXPECT_EQ(rig.game.Rand(1, 10), 1);
    EXPECT_EQ(rig.game.Rand(1, 10), 10);
    EXPECT_EQ(rig.game.Rand(0, 3), 2);
    EXPECT_EQ(rig.game.Rand(-5, -5), -5);
    EXPECT_EQ(rig.game.Rand(0, 3), 3);
    EXPECT_EQ(rig.host.Events("rand").back(), R"({"ev":"rand","lo":0,"hi":3,"value":3})");
}

TEST(Rand, ADrawOfOneStillGivesTheUpperBound)
{
    Rig rig;
    rig.host.randomValues = {1.0f, 1.0f};
    EXPECT_EQ(rig.game.Rand(0, 3), 3);
    EXPECT_EQ(rig.game.Rand(1, 10), 10);
}

TEST(TickCountPause, WaitsTheTimeAskedForPumpingAllTheWhile)
{
    struct {
        uint32_t lStartTick;
        int32_t lMilliseconds;
        int pumps;
    } cases[] = {
        {0, 2000, 2000},
        {4294966296u, 2000, 2000},  // across the wrap
        {0, 1, 1},
        {0, 0, 0},
        {0, -5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lMilliseconds << " ms from tick " << c.lStartTick);
        Rig rig(WithStartTick(c.lStartTick));
        rig.game.TickCountPause(c.lMilliseconds);
        EXPECT_EQ(rig.host.pumps, c.pumps);
        EXPECT_EQ(rig.host.Events("pause").size(), 1u);
    }
}

TEST(TickCountPause, KeysArriveDuringThePause)
{
    Rig rig(WithKeys({{500, vk::P, true}}));
    rig.State().iFramesPerSec = 14;
    rig.game.TickCountPause(2000);
    EXPECT_TRUE(rig.State().bPaused);
    EXPECT_EQ(rig.host.ElapsedMs(), 2000u);
}

}  // namespace
}  // namespace chomper::test
