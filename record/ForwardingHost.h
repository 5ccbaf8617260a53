#pragma once
// A host around another that passes every call on; hosts that add to some calls derive from it.

#include "rules/Host.h"

namespace chomper::record {

class ForwardingHost : public Host {
public:
    explicit ForwardingHost(Host& innerHost) : inner(innerHost) {}

    uint32_t TickCount() override;
    bool IsKeyHeld(int16_t vkCode) override;
    void PumpEvents() override;
    void PumpEventsUntil(uint32_t untilTick) override;
    void PumpEventsWhenIdle() override;
    bool IsMinimised() override;
    void ShowWindow() override;
    void SeedRandom() override;
    float NextRandom() override;
    void PrepareSprites(const GameState& state) override;
    void UseWallTile(int16_t iLevel) override;
    void FitWindowToMaze(const GameState& state) override;
    void DrawMaze(const GameState& state) override;
    void EraseActor(const GameState& state, const Actor& actor) override;
    void DrawActorPicture(const GameState& state, const Actor& actor, int16_t index) override;
    void ShowStatus(const GameState& state) override;
    std::string ApplicationFolder() override;
    int32_t PlaySoundFile(const std::string& sFile, bool bWait) override;
    void MessageBox(const std::string& text, const std::string& title) override;
    void CheckHighScore(int32_t lScore) override;
    void CloseWindow() override;
    void OnRand(int32_t lLowerBound, int32_t lUpperBound, int32_t lValue) override;
    void OnTickCountPause(int32_t lMilliseconds) override;
    void OnMazeLoaded(const GameState& state) override;

protected:
    // Runs first in every call passed on; a derived call that does not pass on runs it itself.
    virtual void BeforeCall() {}

    Host& inner;
};

}  // namespace chomper::record
