#include "rules/KeyCommand.h"

#include "rules/Host.h"

namespace chomper {

KeyCommand HandleKeyDown(GameState& state, int16_t vkCode)
{
    if (state.iFramesPerSec == 0) {
        return KeyCommand::None;
    }
    if (vkCode == vk::P || vkCode == vk::Pause) {
        state.bPaused = !state.bPaused;
        return KeyCommand::None;
    }
    if (vkCode == vk::F1) {
        return KeyCommand::ShowHelp;
    }
    if (vkCode == vk::F3) {
        return KeyCommand::ShowHighScores;
    }
    // Every other key resumes; Escape also ends the game at the loop's next test.
    state.bPaused = false;
    if (vkCode == vk::Escape) {
        state.bQuit = true;
    }
    return KeyCommand::None;
}

void HandleClose(GameState& state)
{
    state.bQuit = true;
    state.bPaused = false;
}

}  // namespace chomper
