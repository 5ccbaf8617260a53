#include "PictureSet.h"

#include "../rules/GameState.h"

namespace chomper {

void PictureSet::UseWallTile(int16_t iLevel) {
    BitBlt(pWall, 0, 0, W, H, pWallTiles, W * iLevel - W, 0, SRCCOPY);
}

void PictureSet::SwapGraphicsSet(bool bAltGraphics, bool bEvilGraphics) {
    if (bAltGraphics) {
        pChomp = pChompSub;
        pGhost.assign(pGhostSub.begin(), pGhostSub.end());
        pPellet = pPelletSub;
        pPowerUp = pPowerUpSub;
    }
    if (bEvilGraphics) {
        pChomp[0] = pFang[1];
        pChomp[1] = pFang[0];
    }
}

}  // namespace chomper
