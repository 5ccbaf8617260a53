#pragma once
// The replay's own player: which one arrow to hold this frame.

#include <cstdint>

#include "rules/GameState.h"

namespace chomper::replay {

// Heads for the nearest pellet or power pellet along open cells, keeping clear of ghosts that
// can catch the hero, and turns back in mid-cell when such a ghost is close ahead.
int16_t ChooseArrow(const GameState& state);

}  // namespace chomper::replay
