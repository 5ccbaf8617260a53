#pragma once
// A host around another that passes every call on; hosts that change some calls derive from it.
// Every call of the rules is counted here, once, before the call runs (BeforeCall); a derived host
// overrides only the Forward... functions of the calls it changes, and BeforeCall when it counts.

#include "rules/Host.h"

namespace chomper::record {

class ForwardingHost : public Host {
public:
    explicit ForwardingHost(Host& innerHost) : inner(innerHost) {}

    uint32_t TickCount() final;
    bool IsKeyHeld(int16_t vkCode) final;
    void PumpEvents() final;
    void PumpEventsUntil(uint32_t untilTick) final;
    void PumpEventsWhenIdle() final;
    bool IsMinimised() final;
    void ShowWindow() final;
    void SeedRandom() final;
    float NextRandom() final;
    void PrepareSprites(const GameState& state) final;
    void UseWallTile(int16_t iLevel) final;
    void FitWindowToMaze(const GameState& state) final;
    void DrawMaze(const GameState& state) final;
    void EraseActor(const GameState& state, const Actor& actor) final;
    void DrawActorPicture(const GameState& state, const Actor& actor, int16_t index) final;
    void ShowStatus(const GameState& state) final;
    std::string ApplicationFolder() final;
    int32_t PlaySoundFile(const std::string& sFile, bool bWait) final;
    void MessageBox(const std::string& text, const std::string& title) final;
    void CheckHighScore(int32_t lScore) final;
    void CloseWindow() final;
    void OnRand(int32_t lLowerBound, int32_t lUpperBound, int32_t lValue) final;
    void OnTickCountPause(int32_t lMilliseconds) final;
    void OnMazeLoaded(const GameState& state) final;

protected:
    // Runs first in every call, whatever a derived host does with the call itself.
    virtual void BeforeCall() {}

    // What each call does after BeforeCall: by default, pass it on to the inner host.
    virtual uint32_t ForwardTickCount();
    virtual bool ForwardIsKeyHeld(int16_t vkCode);
    virtual void ForwardPumpEvents();
    virtual void ForwardPumpEventsUntil(uint32_t untilTick);
    virtual void ForwardPumpEventsWhenIdle();
    virtual bool ForwardIsMinimised();
    virtual void ForwardShowWindow();
    virtual void ForwardSeedRandom();
    virtual float ForwardNextRandom();
    virtual void ForwardPrepareSprites(const GameState& state);
    virtual void ForwardUseWallTile(int16_t iLevel);
    virtual void ForwardFitWindowToMaze(const GameState& state);
    virtual void ForwardDrawMaze(const GameState& state);
    virtual void ForwardEraseActor(const GameState& state, const Actor& actor);
    virtual void ForwardDrawActorPicture(const GameState& state, const Actor& actor, int16_t index);
    virtual void ForwardShowStatus(const GameState& state);
    virtual std::string ForwardApplicationFolder();
    virtual int32_t ForwardPlaySoundFile(const std::string& sFile, bool bWait);
    virtual void ForwardMessageBox(const std::string& text, const std::string& title);
    virtual void ForwardCheckHighScore(int32_t lScore);
    virtual void ForwardCloseWindow();
    virtual void ForwardOnRand(int32_t lLowerBound, int32_t lUpperBound, int32_t lValue);
    virtual void ForwardOnTickCountPause(int32_t lMilliseconds);
    virtual void ForwardOnMazeLoaded(const GameState& state);

    Host& inner;
};

}  // namespace chomper::record
