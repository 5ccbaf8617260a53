#pragma once
// The records of one game: geometry, headings, maze cells and the state a game window owns.
// Field names keep their type prefixes: l 32-bit, i 16-bit, b flag.

#include <cstdint>
#include <vector>

namespace chomper {

inline constexpr int32_t W = 32;  // width of a maze cell and of every sprite, in pixels
inline constexpr int32_t H = 32;  // height of a maze cell and of every sprite, in pixels

// A heading; its value is also the sprite-sheet column (x = heading * W).
enum Direction : int32_t { East = 0, South = 1, West = 2, North = 3 };

enum CellKind : int32_t { Wall = 0, Pellet = 1, Empty = 2, PowerPellet = 3 };

struct MazeCell {
    int32_t lKind = Wall;
    bool bJunction = false;
};

// Cells addressed (col, row), both counted from 1.
class MazeGrid {
public:
    // Discards every cell and makes cols x rows cells of Wall, none a junction.
    void Reset(int32_t cols, int32_t rows);
    int32_t Cols() const { return lCols; }
    int32_t Rows() const { return lRows; }
    bool Contains(int32_t col, int32_t row) const;
    // Precondition: Contains(col, row).
    MazeCell& operator()(int32_t col, int32_t row);
    const MazeCell& operator()(int32_t col, int32_t row) const;

private:
    int32_t lCols = 0;
    int32_t lRows = 0;
    std::vector<MazeCell> cells;
};

struct Actor {
    int32_t lX = 0;
    int32_t lY = 0;
    int32_t lHeading = East;
    bool bMoving = false;           // hero only
    int32_t lWantedHeading = East;  // hero only
    int16_t iRank = 0;              // ghosts only
    bool bScared = false;           // ghosts only
};

struct GameState {
    bool bAltGraphics = false;
    bool bSoundOn = false;
    bool bLargeMaze = false;
    bool bEvilGraphics = false;
    int32_t lGhostBonus = 0;
    bool bGameStarted = false;
    int16_t iFramesPerSec = 0;
    bool bPaused = false;
    int16_t iMazeRows = 0;
    int16_t iMazeCols = 0;
    MazeGrid Grid;
    int16_t iHeroFrame = 0;
    int16_t iLevel = 0;
    bool bLevelCleared = false;
    bool bQuit = false;
    Actor Hero;
    Actor Ghosts[4];
    int16_t iPelletTotal = 0;
    int16_t iPelletsEaten = 0;
    int32_t lScore = 0;
    bool bLifeLost = false;
    int16_t iLives = 0;
    int16_t iPowerTimer = 0;
    bool bBlink = false;
    int16_t iHeroStartCol = 0;
    int16_t iHeroStartRow = 0;
    int32_t lExtraLifeCount = 0;
};

}  // namespace chomper
