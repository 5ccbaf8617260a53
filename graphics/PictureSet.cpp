#include "graphics/PictureSet.h"

#include <cstddef>
#include <string>

#include "graphics/BuiltInPicture.h"
#include "rules/GameState.h"

namespace chomper {

PictureSet PictureSet::Load()
{
    PictureSet p;
    p.pChomp = {BuiltInPicture("pChomp0"), BuiltInPicture("pChomp1")};
    p.pGhost = {BuiltInPicture("pGhost0")};
    p.pGhostScared = BuiltInPicture("pGhostScared");
    p.pWallTiles = BuiltInPicture("pWallTiles");
    p.pWall = Surface(W, H);
    p.UseWallTile(3);  // the window was designed showing the red bricks
    p.pPellet = BuiltInPicture("pPellet");
    p.pPowerUp = BuiltInPicture("pPowerUp");
    p.pBlank = BuiltInPicture("pBlank");
    p.pFang = {BuiltInPicture("pFang0"), BuiltInPicture("pFang1")};
    p.pChompSub = {BuiltInPicture("pChompSub0"), BuiltInPicture("pChompSub1")};
    for (std::size_t i = 0; i < p.pGhostSub.size(); ++i) {
        p.pGhostSub[i] = BuiltInPicture("pGhostSub" + std::to_string(i));
    }
    p.pPelletSub = BuiltInPicture("pPelletSub");
    p.pPowerUpSub = BuiltInPicture("pPowerUpSub");
    p.Icon = BuiltInPicture("Icon");
    return p;
}

void PictureSet::UseWallTile(int16_t iLevel)
{
    BitBlt(pWall, 0, 0, W, H, pWallTiles, W * iLevel - W, 0, SRCCOPY);
}

void PictureSet::SwapGraphicsSet(bool bAltGraphics, bool bEvilGraphics)
{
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
