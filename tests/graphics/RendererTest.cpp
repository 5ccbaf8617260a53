#include "graphics/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "tests/graphics/TextPicture.h"

namespace chomper {
namespace {

using test::Block;
using test::ColorOf;
using test::Text;

// Tiles in plain colours: wall red, pellet green, empty grey, power pellet cyan.
PictureSet Tiles()
{
    PictureSet p;
    p.pWall = Surface(32, 32, kRed);
    p.pPellet = Surface(32, 32, kGreen);
    p.pBlank = Surface(32, 32, ColorOf('e'));
    p.pPowerUp = Surface(32, 32, kCyan);
    return p;
}

// A maze written as text: "X" wall, "." pellet, " " empty, "P" power pellet, any digit that kind.
GameState Maze(std::initializer_list<const char*> rows)
{
    GameState state;
    state.iMazeRows = static_cast<int16_t>(rows.size());
    state.iMazeCols = static_cast<int16_t>(std::string(*rows.begin()).size());
    state.Grid.Reset(state.iMazeCols, state.iMazeRows);
    int32_t row = 1;
    for (const std::string line : rows) {
        for (int32_t col = 1; col <= state.iMazeCols; ++col) {
            const char c = line[static_cast<size_t>(col - 1)];
            state.Grid(col, row).lKind = c == 'X'   ? Wall
                                         : c == '.' ? Pellet
                                         : c == ' ' ? Empty
                                         : c == 'P' ? PowerPellet
                                                    : c - '0';
        }
        ++row;
    }
    return state;
}

// The client area cell by cell: each cell's colour when the whole cell has it, else '?'.
std::string Cells(const Surface& client)
{
    Surface cells(client.Width() / 32, client.Height() / 32);
    for (int32_t r = 0; r < cells.Height(); ++r) {
        for (int32_t c = 0; c < cells.Width(); ++c) {
            const Surface cell = Block(client, c * 32, r * 32, 32, 32);
            const bool uniform = cell == Surface(32, 32, cell.GetPixel(0, 0));
            cells.SetPixel(c, r, uniform ? cell.GetPixel(0, 0) : kInvalidColor);
        }
    }
    return Text(cells);
}

TEST(Renderer, DrawMazeClearsEverythingToBlackThenDrawsEachCellByKind)
{
    const PictureSet pictures = Tiles();
    Surface client(5 * 32, 3 * 32, kMagenta);
    Renderer renderer(pictures, client);
    const GameState state = Maze({"X.P", "X 7"});
    renderer.DrawMaze(state);
    EXPECT_EQ(Cells(client), Text({"rgckk", "rekkk", "kkkkk"}));
}

TEST(Renderer, CellOfUnknownKindKeepsWhatWasThere)
{
    const PictureSet pictures = Tiles();
    Surface client(3 * 32, 32, kMagenta);
    Renderer renderer(pictures, client);
    const GameState state = Maze({"X9."});
    for (int16_t col = 1; col <= 3; ++col) {
        renderer.DrawCell(state, col, 1);
    }
    EXPECT_EQ(Cells(client), Text({"rmg"}));
}

TEST(Renderer, EraseActorRedrawsTheCellAtTheLeadingEdgeAndTheOneBehind)
{
    const struct {
        const char* name;
        int32_t lX, lY, lHeading;
        const char* expected[3];
    } cases[] = {
        {"on (3,2) East", 64, 32, East, {"mmmmm", "mggmm", "mmmmm"}},
        {"on (3,2) South", 64, 32, South, {"mmgmm", "mmgmm", "mmmmm"}},
        {"on (3,2) West", 64, 32, West, {"mmmmm", "mmggm", "mmmmm"}},
        {"on (3,2) North", 64, 32, North, {"mmmmm", "mmgmm", "mmgmm"}},
        {"across (2,2)-(3,2) West", 40, 32, West, {"mmmmm", "mggmm", "mmmmm"}},
        {"across (2,2)-(3,2) East", 40, 32, East, {"mmmmm", "mggmm", "mmmmm"}},
        {"across (3,2)-(4,2) East", 88, 32, East, {"mmmmm", "mmggm", "mmmmm"}},
        {"across (3,1)-(3,2) South", 64, 16, South, {"mmgmm", "mmgmm", "mmmmm"}},
        {"across (3,1)-(3,2) North", 64, 24, North, {"mmgmm", "mmgmm", "mmmmm"}},
        {"on (3,2) unknown heading", 64, 32, 7, {"mmmmm", "mmgmm", "mmmmm"}},
        {"across (3,2)-(4,2) unknown heading", 72, 32, 7, {"mmmmm", "mmgmm", "mmmmm"}},
    };
    const PictureSet pictures = Tiles();
    const GameState state = Maze({".....", ".....", "....."});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface client(5 * 32, 3 * 32, kMagenta);
        Renderer renderer(pictures, client);
        Actor actor;
        actor.lX = c.lX;
        actor.lY = c.lY;
        actor.lHeading = c.lHeading;
        const PixelArea area = renderer.EraseActor(state, actor);
        EXPECT_EQ(Cells(client), Text({c.expected[0], c.expected[1], c.expected[2]}));
        // The area answered is what was redrawn: every changed pixel inside, its edges touched.
        int32_t left = client.Width(), top = client.Height(), right = -1, bottom = -1;
        for (int32_t y = 0; y < client.Height(); ++y)
            for (int32_t x = 0; x < client.Width(); ++x)
                if (client.GetPixel(x, y) != kMagenta) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        EXPECT_EQ(area.lLeft, left);
        EXPECT_EQ(area.lTop, top);
        EXPECT_EQ(area.lWidth, right - left + 1);
        EXPECT_EQ(area.lHeight, bottom - top + 1);
    }
}

// A sheet whose sprites fill the middle 16 x 16 of each cell: image row `image`, scared row
// `scared`, one colour per heading (the colour shifted left by the heading, so headings differ).
Surface Sheet(COLORREF image, COLORREF scared)
{
    Surface sheet(128, 96, kBlack);
    for (int32_t h = 0; h < 4; ++h) {
        const int32_t x = 32 * h;
        BitBlt(sheet, x, 32, 32, 32, Surface(32, 32, kWhite), 0, 0, SRCCOPY);
        BitBlt(sheet, x + 8, 8, 16, 16, Surface(16, 16, image >> h), 0, 0, SRCCOPY);
        BitBlt(sheet, x + 8, 40, 16, 16, Surface(16, 16, kBlack), 0, 0, SRCCOPY);
        BitBlt(sheet, x + 8, 72, 16, 16, Surface(16, 16, scared >> h), 0, 0, SRCCOPY);
    }
    return sheet;
}

PictureSet Sprites()
{
    PictureSet p = Tiles();
    p.pChomp = {Block(Sheet(0x00FFFF, 0), 0, 0, 128, 64), Block(Sheet(0x00F0F0, 0), 0, 0, 128, 64)};
    p.pGhost = {Sheet(0xFF0000, 0x880000),
                Sheet(0x00FF00, 0x008800),
                Sheet(0x0000FF, 0x000088),
                Sheet(0xFF00FF, 0x880088)};
    return p;
}

TEST(Renderer, SpriteIsDrawnThroughItsMaskFromTheHeadingsColumn)
{
    const PictureSet pictures = Sprites();
    Surface client(96, 64, kGreen);
    Renderer renderer(pictures, client);
    GameState state;
    Actor ghost;
    ghost.lX = 40;
    ghost.lY = 8;
    ghost.lHeading = West;
    renderer.DrawActorPicture(state, ghost, 2);
    EXPECT_EQ(client.GetPixel(40 + 8, 8 + 8), 0x0000FFu >> West);
    EXPECT_EQ(client.GetPixel(40 + 23, 8 + 23), 0x0000FFu >> West);
    EXPECT_EQ(client.GetPixel(40 + 7, 8 + 8), kGreen);  // background kept where the mask is white
    EXPECT_EQ(client.GetPixel(40 + 24, 8 + 24), kGreen);
}

TEST(Renderer, HeroSheetFollowsTheFrameAndDrawingLeavesTheFrameAlone)
{
    const PictureSet pictures = Sprites();
    for (int16_t frame : {0, 1}) {
        SCOPED_TRACE(frame);
        Surface client(64, 64, kBlue);
        Renderer renderer(pictures, client);
        GameState state;
        state.iHeroFrame = frame;
        state.Hero.bMoving = true;
        state.Hero.lHeading = South;
        renderer.DrawActorPicture(state, state.Hero, -1);
        EXPECT_EQ(client.GetPixel(16, 16), pictures.pChomp[static_cast<size_t>(frame)].GetPixel(32 + 16, 16));
        EXPECT_EQ(state.iHeroFrame, frame);
    }
}

TEST(Renderer, ScaredGhostUsesTheScaredRowExceptDuringTheBlink)
{
    const struct {
        bool bScared, bBlink;
        COLORREF expected;
    } cases[] = {
        {false, false, 0x00FF00},
        {true, false, 0x008800},
        {true, true, 0x00FF00},
        {false, true, 0x00FF00},
    };
    const PictureSet pictures = Sprites();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scared " << c.bScared << " blink " << c.bBlink);
        Surface client(32, 32, kRed);
        Renderer renderer(pictures, client);
        GameState state;
        state.bBlink = c.bBlink;
        Actor ghost;
        ghost.bScared = c.bScared;
        renderer.DrawActorPicture(state, ghost, 1);
        EXPECT_EQ(client.GetPixel(16, 16), c.expected);
        EXPECT_EQ(client.GetPixel(2, 2), kRed);
    }
}

TEST(Renderer, LaterSpritesStackOnTopWithoutMixingColours)
{
    const PictureSet pictures = Sprites();
    Surface client(64, 64, kBlack);
    Renderer renderer(pictures, client);
    GameState state;
    state.Hero.lX = 0;
    renderer.DrawActorPicture(state, state.Hero, -1);
    Actor ghost;
    ghost.lX = 8;  // its sprite covers x 16 to 31 of the hero's 8 to 23
    renderer.DrawActorPicture(state, ghost, 3);
    EXPECT_EQ(client.GetPixel(10, 16), 0x00FFFFu);  // the hero where the ghost's mask is white
    EXPECT_EQ(client.GetPixel(20, 16), 0xFF00FFu);  // the ghost over the hero, not their OR
    EXPECT_EQ(client.GetPixel(28, 16), 0xFF00FFu);
    EXPECT_EQ(client.GetPixel(4, 16), kBlack);
}

}  // namespace
}  // namespace chomper
