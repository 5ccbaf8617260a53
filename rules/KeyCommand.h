#pragma once
// The game window's KeyDown and Unload logic, free of any window system so every host shares it.

#include <cstdint>

#include "rules/GameState.h"

namespace chomper {

enum class KeyCommand { None, ShowHelp, ShowHighScores };

// Flips bPaused or sets bQuit as the key asks and says which box the window must open.
// Keys do nothing while iFramesPerSec is 0 (no game has started).
KeyCommand HandleKeyDown(GameState& state, int16_t vkCode);

// The window is being closed: the game ends at the loop's next test, paused or not.
void HandleClose(GameState& state);

}  // namespace chomper
