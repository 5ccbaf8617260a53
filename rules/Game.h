#pragma once
// One game: its state and the host it runs on.

#include <cstdint>
#include <string>
#include <vector>

#include "GameState.h"
#include "Host.h"

namespace chomper {

class Game {
public:
    explicit Game(Host& host);

    GameState& State() { return state; }
    const GameState& State() const { return state; }

    // One whole game: start values, sprites, ranks, the level loop, the end, the window closed.
    void PlayGame();
    // The frames of one run of a level.
    void GameLoop();
    // Index -1: the hero eats what lies under it, is drawn, and steps iHeroFrame when moving.
    // Index 0 to 3: that ghost is drawn. Used by the frames and by the window's Paint handler.
    void DrawActor(int16_t index);

    // ... the remaining procedures of the rules (BuildGrid, Rand, TickCountPause, ...)

private:
    GameState state;
    Host& host;
};

}  // namespace chomper
