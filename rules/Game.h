#pragma once
// One game: its state and the host it runs on.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/GameState.h"
#include "rules/Host.h"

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
    // The Paint handler's part in the game: a paused game's actors are drawn again, the hero
    // eating and stepping its frame as in every DrawActor.
    void DrawPausedActors();

    // Maze loading. BuildGrid takes the layout's rows top to bottom (row 1 first) and sets the
    // maze's size, cells, junctions, pellet total and hero start; nothing else.
    void LoadSmallMaze();
    void LoadLargeMaze();
    void BuildGrid(const std::vector<std::string>& rows);
    // The last Empty cell in reading order becomes the hero's start.
    void FindHeroStart();

    // A whole number from lLowerBound to lUpperBound, both included, each equally likely.
    int32_t Rand(int32_t lLowerBound, int32_t lUpperBound);
    // Returns after at least lMilliseconds, pumping events meanwhile; at once for 0 or less.
    void TickCountPause(int32_t lMilliseconds);

    // The steps of one frame, in the order GameLoop runs them.
    bool IsKeyDown(int16_t vkCode);
    void ReadArrowKeys();
    void CountDownPower();
    void TurnOrStopHero();
    void MoveHero();
    // heroCol and heroRow: the hero's cell at the start of the frame, before its move.
    void DecideAndMoveGhost(int k, int32_t heroCol, int32_t heroRow);
    void TestCollisions();
    void AwardExtraLife();

    // Ghost procedures.
    void PlaceGhosts();
    void ChaseStepX(int16_t dx, int32_t col, int32_t row, int32_t& newCol, int32_t& dir) const;
    void ChaseStepY(int16_t dy, int32_t col, int32_t row, int32_t& newRow, int32_t& dir) const;
    void RespawnGhost(Actor& ghost);

private:
    // The hero's half of DrawActor: a cell reached fully is eaten.
    void EatUnderHero();
    // Sound n ("DataN.dat") when sound is on; otherwise a silent pause of lSilentPause ms, if any.
    void SoundOrPause(int n, bool bWait, int32_t lSilentPause);
    void WaitForDeadline(uint32_t& g, uint32_t deadline);

    GameState state;
    Host& host;
};

}  // namespace chomper
