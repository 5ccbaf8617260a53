#include "rules/Game.h"
#include "rules/MazeLayouts.h"

namespace chomper {

void Game::LoadSmallMaze() { BuildGrid(SmallMazeRows()); }

void Game::LoadLargeMaze() { BuildGrid(LargeMazeRows()); }

namespace {

// The layout alphabet; any other character, or a missing one, stays a wall.
CellKind KindOf(char c)
{
    switch (c) {
    case '.': return Pellet;
    case ' ': return Empty;
    case 'P': return PowerPellet;
    default: return Wall;
    }
}

}  // namespace

void Game::BuildGrid(const std::vector<std::string>& rows)
{
    state.iMazeRows = static_cast<int16_t>(rows.size());
    state.iMazeCols = static_cast<int16_t>(rows.empty() ? 0 : rows.front().size());
    MazeGrid& grid = state.Grid;
    grid.Reset(state.iMazeCols, state.iMazeRows);
    state.iPelletTotal = 0;

    for (int32_t row = 1; row <= state.iMazeRows; ++row) {
        const std::string& text = rows[static_cast<size_t>(row - 1)];
        for (int32_t col = 1; col <= state.iMazeCols; ++col) {
            const auto at = static_cast<size_t>(col - 1);
            const CellKind kind = at < text.size() ? KindOf(text[at]) : Wall;
            grid(col, row).lKind = kind;
            if (kind == Pellet || kind == PowerPellet) {
                ++state.iPelletTotal;
            }
        }
    }

    // A ghost may turn where open floor meets it on both axes: corners, T-crossings, crossings.
    for (int32_t row = 2; row < state.iMazeRows; ++row) {
        for (int32_t col = 2; col < state.iMazeCols; ++col) {
            if (grid(col, row).lKind == Wall) {
                continue;
            }
            const bool openAcross = grid(col - 1, row).lKind != Wall || grid(col + 1, row).lKind != Wall;
            const bool openAlong = grid(col, row - 1).lKind != Wall || grid(col, row + 1).lKind != Wall;
            grid(col, row).bJunction = openAcross && openAlong;
        }
    }

    FindHeroStart();
}

void Game::FindHeroStart()
{
    for (int32_t row = 1; row <= state.iMazeRows; ++row) {
        for (int32_t col = 1; col <= state.iMazeCols; ++col) {
            if (state.Grid(col, row).lKind == Empty) {
                state.iHeroStartCol = static_cast<int16_t>(col);
                state.iHeroStartRow = static_cast<int16_t>(row);
            }
        }
    }
}

}  // namespace chomper
