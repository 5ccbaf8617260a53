#pragma once
// Pictures in the window system's own pixel order (RGB32: 0xFFRRGGBB) rather than as COLORREFs.
// A surface drawn from them is shown as it is, without converting a pixel at scale 1: the raster
// codes the renderer combines them with (copy, AND, OR) work on the bits whatever their order,
// and every picture keeps its top byte set, so the result stays opaque.

#include "graphics/PictureSet.h"
#include "graphics/Surface.h"

namespace chomper {

// Black in window order: what the renderer clears such a surface to.
inline constexpr COLORREF kWindowBlack = 0xFF000000;

Surface InWindowOrder(const Surface& surface);
PictureSet InWindowOrder(const PictureSet& pictures);

}  // namespace chomper
