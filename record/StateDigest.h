#pragma once
// Sixteen bits that change with everything a frame's status shows, so a recording can tell
// the first frame at which a game played back goes its own way.

#include <cstdint>

#include "rules/GameState.h"

namespace chomper::record {

uint16_t StateDigest(const GameState& state);

}  // namespace chomper::record
