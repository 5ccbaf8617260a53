#pragma once
// The game window's client area at the start of a level.

#include "graphics/Surface.h"
#include "tools/render/RenderOptions.h"

namespace chomper {

// The maze of the options' size and level drawn with the options' pictures, the hero on its
// start cell facing East and the ghosts in their corners, as the game draws them before the
// level's first frame.
Surface RenderLevelStart(const RenderOptions& options);

}  // namespace chomper
