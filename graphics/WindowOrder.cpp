#include "graphics/WindowOrder.h"

#include <algorithm>

#include "graphics/SurfaceImage.h"

namespace chomper {

Surface InWindowOrder(const Surface& surface)
{
    Surface converted = surface;
    COLORREF* pixels = converted.Pixels();
    std::transform(pixels,
                   pixels + static_cast<std::ptrdiff_t>(converted.Width()) * converted.Height(),
                   pixels,
                   RgbFromColor);
    return converted;
}

PictureSet InWindowOrder(const PictureSet& pictures)
{
    PictureSet converted = pictures;
    const auto convert = [](auto& surfaces) {
        for (Surface& surface : surfaces)
            surface = InWindowOrder(surface);
    };
    convert(converted.pChomp);
    convert(converted.pGhost);
    convert(converted.pFang);
    convert(converted.pChompSub);
    convert(converted.pGhostSub);
    for (Surface* surface : {&converted.pGhostScared,
                             &converted.pWallTiles,
                             &converted.pWall,
                             &converted.pPellet,
                             &converted.pPowerUp,
                             &converted.pBlank,
                             &converted.pPelletSub,
                             &converted.pPowerUpSub,
                             &converted.Icon})
        *surface = InWindowOrder(*surface);
    return converted;
}

}  // namespace chomper
