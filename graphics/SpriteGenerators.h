#pragma once
// Sprite sheets generated from single drawings: four headings, masks, recoloured ghosts, scared
// rows. The tutorial window runs the same generators step by step on its own pictures.

#include <cstdint>

#include "graphics/PictureSet.h"
#include "graphics/Surface.h"

namespace chomper {

// The game window's copy runs CreateMasks at its end; the tutorial's leaves that to its caller.
enum class GeneratorFlavour { Game, Tutorial };

// A 32 x 32 picture facing East becomes 128 wide: East, South, West, North.
void CreateChomperFrames(Surface& box, GeneratorFlavour flavour);
// Adds the mask row (height 64) and blackens the key colour (pixel (0, 0)) in the image row.
void CreateMasks(Surface& box);
// A copy of `previous` with every pixel of its body colour (pixel (6, 6)) replaced by lColor.
Surface CreateNewGhost(const Surface& previous, COLORREF lColor);
// Adds the scared row (height 96): the image row inverted with bAltGraphics, else pGhostScared.
void CreateScaredFrames(Surface& box, bool bAltGraphics, const Surface& pGhostScared);
// The whole set-up of a game's sprites, in order: three new ghosts, the graphics-set swap,
// hero frames with masks, ghost masks, scared rows.
void PrepareSprites(PictureSet& pictures, bool bAltGraphics, bool bEvilGraphics);

}  // namespace chomper
