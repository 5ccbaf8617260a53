#include <gtest/gtest.h>

#include <utility>

#include "autopilot/Board.h"
#include "rules/GameState.h"
#include "tests/rules/ScriptedHost.h"

namespace chomper::test {
namespace {

TEST(AutopilotBoard, TheMazeIsTakenAgainWhenAPelletIsEatenOrANewOneIsLaidOut)
{
    Rig rig;
    GameState& state = rig.State();
    state.iLevel = 1;
    rig.game.BuildGrid({
        "XXXXX",
        "X.P X",
        "X.X.X",
        "X...X",
        "XXXXX",
    });
    autopilot::Board board;
    ASSERT_TRUE(board.Read(state));
    EXPECT_EQ(board.KindAt(W, H), Pellet);
    EXPECT_EQ(board.KindAt(2 * W + 31, H + 31), PowerPellet);
    EXPECT_EQ(board.KindAt(3 * W, H), Empty);
    EXPECT_EQ(board.KindAt(5 * W, H), Wall) << "off the maze";
    EXPECT_TRUE(board.Junction(2, 2));
    EXPECT_FALSE(board.Junction(3, 2));
    EXPECT_TRUE(board.LeadsOn(2, 2, East));
    EXPECT_TRUE(board.LeadsOn(2, 2, South));
    EXPECT_FALSE(board.LeadsOn(2, 2, North));
    EXPECT_FALSE(board.Open(2, 1));
    EXPECT_FALSE(board.Open(0, 2)) << "off the maze";
    EXPECT_TRUE(board.PelletsLeft());
    EXPECT_TRUE(board.WallsOrPowerChanged());
    EXPECT_FALSE(board.Read(state)) << "nothing changed";
    EXPECT_FALSE(board.WallsOrPowerChanged());

    // The pellets eaten one by one, as the hero eats them.
    for (const auto& [col, row] : {std::pair{2, 2},
                                   std::pair{2, 3},
                                   std::pair{2, 4},
                                   std::pair{3, 4},
                                   std::pair{4, 4},
                                   std::pair{4, 3}}) {
        state.Grid(col, row).lKind = Empty;
        ++state.iPelletsEaten;
        ASSERT_TRUE(board.Read(state));
        EXPECT_EQ(board.KindAt((col - 1) * W, (row - 1) * H), Empty);
        EXPECT_FALSE(board.WallsOrPowerChanged()) << "a plain pellet eaten";
    }
    EXPECT_FALSE(board.PelletsLeft()) << "only a power pellet is left";
    state.Grid(3, 2).lKind = Empty;
    ++state.iPelletsEaten;
    ASSERT_TRUE(board.Read(state));
    EXPECT_TRUE(board.WallsOrPowerChanged()) << "the power pellet eaten";

    // The next level lays a maze out anew, none of it eaten, a wall where there was floor.
    ++state.iLevel;
    state.iPelletsEaten = 0;
    rig.game.BuildGrid({
        "XXXXX",
        "X...X",
        "XXX.X",
        "X..PX",
        "XXXXX",
    });
    ASSERT_TRUE(board.Read(state));
    EXPECT_TRUE(board.WallsOrPowerChanged());
    EXPECT_EQ(board.KindAt(2 * W, H), Pellet);
    EXPECT_EQ(board.KindAt(3 * W, 3 * H), PowerPellet);
    EXPECT_FALSE(board.Open(2, 3));
    EXPECT_FALSE(board.LeadsOn(2, 2, South));
    EXPECT_FALSE(board.Junction(2, 2));
    EXPECT_TRUE(board.Junction(4, 2));
    EXPECT_TRUE(board.PelletsLeft());
}

}  // namespace
}  // namespace chomper::test
