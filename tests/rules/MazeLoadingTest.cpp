#include <gtest/gtest.h>

#include "tests/rules/ScriptedHost.h"

namespace chomper::test {
namespace {

struct LayoutCase {
    const char* name;
    bool bLarge;
    int16_t cols, rows, total, startCol, startRow;
};

constexpr LayoutCase kLayouts[] = {
    {"small", false, 24, 18, 223, 13, 9},
    {"large", true, 31, 22, 356, 16, 11},
};

void Load(Game& game, bool bLarge)
{
    if (bLarge) {
        game.LoadLargeMaze();
    } else {
        game.LoadSmallMaze();
    }
}

TEST(MazeLoading, LayoutsHaveTheirSizesPelletsAndStart)
{
    for (const LayoutCase& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        Rig rig;
        Load(rig.game, layout.bLarge);
        const GameState& s = rig.State();
        EXPECT_EQ(s.iMazeCols, layout.cols);
        EXPECT_EQ(s.iMazeRows, layout.rows);
        EXPECT_EQ(s.iPelletTotal, layout.total);
        EXPECT_EQ(s.iHeroStartCol, layout.startCol);
        EXPECT_EQ(s.iHeroStartRow, layout.startRow);
        EXPECT_EQ(s.Grid(layout.startCol, layout.startRow).lKind, Empty);
    }
}

TEST(MazeLoading, BorderIsWallAndNeverAJunctionInnerCornersArePelletJunctions)
{
    for (const LayoutCase& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        Rig rig;
        Load(rig.game, layout.bLarge);
        const MazeGrid& grid = rig.State().Grid;
        for (int32_t row = 1; row <= layout.rows; ++row) {
            for (int32_t col = 1; col <= layout.cols; ++col) {
                if (row == 1 || row == layout.rows || col == 1 || col == layout.cols) {
                    SCOPED_TRACE(testing::Message() << "cell " << col << "," << row);
                    EXPECT_EQ(grid(col, row).lKind, Wall);
                    EXPECT_FALSE(grid(col, row).bJunction);
                }
            }
        }
        const int32_t corners[4][2] = {
            {2, 2}, {layout.cols - 1, 2}, {2, layout.rows - 1}, {layout.cols - 1, layout.rows - 1}};
        for (const auto& corner : corners) {
            SCOPED_TRACE(testing::Message() << "corner " << corner[0] << "," << corner[1]);
            EXPECT_EQ(grid(corner[0], corner[1]).lKind, Pellet);
            EXPECT_TRUE(grid(corner[0], corner[1]).bJunction);
        }
    }
}

// Ghosts never look at walls between junctions, which is safe only because no open cell is a
// dead end and every open cell that is not a junction is a straight corridor.
TEST(MazeLoading, EveryOpenCellIsAJunctionOrAStraightCorridor)
{
    for (const LayoutCase& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        Rig rig;
        Load(rig.game, layout.bLarge);
        const MazeGrid& grid = rig.State().Grid;
        for (int32_t row = 2; row < layout.rows; ++row) {
            for (int32_t col = 2; col < layout.cols; ++col) {
                if (grid(col, row).lKind == Wall || grid(col, row).bJunction) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << "cell " << col << "," << row);
                const bool across = grid(col - 1, row).lKind != Wall && grid(col + 1, row).lKind != Wall;
                const bool along = grid(col, row - 1).lKind != Wall && grid(col, row + 1).lKind != Wall;
                EXPECT_TRUE(across || along);
            }
        }
    }
}

TEST(MazeLoading, JunctionsNeedOpenFloorOnBothAxes)
{
    Rig rig;
    rig.game.BuildGrid({
        "XXXXXX",
        "X....X",
        "X.XX.X",
        "X... X",
        "XXXXXX",
    });
    const MazeGrid& grid = rig.State().Grid;
    struct {
        int32_t col, row;
        bool bJunction;
    } cases[] = {
        {2, 2, true},   // corner
        {3, 2, false},  // corridor across
        {2, 3, false},  // corridor along
        {3, 4, false},  // corridor across
        {5, 4, true},   // corner on the start cell
        {3, 3, false},  // wall
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.col << "," << c.row);
        EXPECT_EQ(grid(c.col, c.row).bJunction, c.bJunction);
    }
    EXPECT_EQ(rig.State().iPelletTotal, 9);
    EXPECT_EQ(rig.State().iHeroStartCol, 5);
    EXPECT_EQ(rig.State().iHeroStartRow, 4);
}

TEST(MazeLoading, UnknownCharactersAndShortRowsBecomeUncountedWalls)
{
    Rig rig;
    rig.game.BuildGrid({
        "XXXXX",
        "X.?PX",
        "X.",
        "XXXXXXXX",
    });
    const GameState& s = rig.State();
    EXPECT_EQ(s.iMazeCols, 5);
    EXPECT_EQ(s.iMazeRows, 4);
    EXPECT_EQ(s.Grid(3, 2).lKind, Wall);
    EXPECT_EQ(s.Grid(4, 2).lKind, PowerPellet);
    EXPECT_EQ(s.Grid(3, 3).lKind, Wall);
    EXPECT_EQ(s.Grid(5, 3).lKind, Wall);
    EXPECT_EQ(s.iPelletTotal, 3);
}

TEST(MazeLoading, LastEmptyCellInReadingOrderIsTheStart)
{
    Rig rig;
    rig.game.BuildGrid({"XXXXX", "X  .X", "X. .X", "XXXXX"});
    EXPECT_EQ(rig.State().iHeroStartCol, 3);
    EXPECT_EQ(rig.State().iHeroStartRow, 3);
}

TEST(MazeLoading, LoadingAgainRestoresEveryPelletAndTouchesNothingElse)
{
    Rig rig;
    GameState& s = rig.State();
    rig.game.LoadSmallMaze();
    s.Grid(2, 2).lKind = Empty;
    s.Grid(4, 4).lKind = Empty;
    s.iPelletsEaten = 2;
    s.lScore = 60;
    rig.game.LoadSmallMaze();
    EXPECT_EQ(s.Grid(2, 2).lKind, Pellet);
    EXPECT_EQ(s.Grid(4, 4).lKind, PowerPellet);
    EXPECT_EQ(s.iPelletsEaten, 2);
    EXPECT_EQ(s.lScore, 60);

    rig.game.LoadLargeMaze();
    EXPECT_EQ(s.Grid.Cols(), 31);
    EXPECT_EQ(s.Grid.Rows(), 22);
    EXPECT_EQ(s.Grid(8, 5).lKind, PowerPellet);
}

}  // namespace
}  // namespace chomper::test
