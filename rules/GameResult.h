#pragma once
// How a game ended, in the words of the replay trace and of a recording's footer.

#include <string>

#include "rules/GameState.h"

namespace chomper {

// "won" when the fifth level was cleared, "lost" when the last run ended with the hero caught
// and no lives left, else "quit".
std::string ResultOf(const GameState& state);

}  // namespace chomper
