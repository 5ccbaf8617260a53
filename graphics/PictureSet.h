#pragma once
// The hidden picture boxes of one game window, as loaded from the built-in art.

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/Surface.h"

namespace chomper {

struct PictureSet {
    std::array<Surface, 2> pChomp;
    std::vector<Surface> pGhost;  // element 0 as loaded; PrepareSprites loads 1 to 3
    Surface pGhostScared;
    Surface pWallTiles;  // five tiles; the tile of level k at x = 32 k - 32
    Surface pWall;       // as loaded: tile 3
    Surface pPellet;
    Surface pPowerUp;
    Surface pBlank;
    std::array<Surface, 2> pFang;
    std::array<Surface, 2> pChompSub;
    std::array<Surface, 4> pGhostSub;
    Surface pPelletSub;
    Surface pPowerUpSub;
    Surface Icon;

    // A fresh set, every picture as designed.
    static PictureSet Load();

    // The wall picture takes the tile of this level.
    void UseWallTile(int16_t iLevel);
    // The graphics options at the start of a game: the alternate hero, ghosts, pellet and power
    // pellet, then the evil hero's two frames cross-wise. A box that takes a picture loses what
    // was drawn on it.
    void SwapGraphicsSet(bool bAltGraphics, bool bEvilGraphics);
};

}  // namespace chomper
