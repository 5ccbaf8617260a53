#pragma once
// The game window's own handlers that change its game: KeyDown (HandleKeyDown), Unload
// (HandleClose) and Paint (Game::DrawPausedActors). A window tells a recording of each before the
// handler runs; playback runs them again at the same place in the game.

#include <cstdint>

namespace chomper::record {

class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void KeyDown(int16_t vkCode) = 0;
    virtual void Closed() = 0;
    virtual void Repainted() = 0;
};

}  // namespace chomper::record
