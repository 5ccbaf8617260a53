#pragma once
// Everything the game rules need from the world outside them. The game window implements it on
// screen; tests and chomper-replay implement it headless. All calls come from the one UI thread.

#include <cstdint>
#include <string>

#include "rules/GameState.h"

namespace chomper {

// Virtual-key codes the rules and the key commands use.
namespace vk {
inline constexpr int16_t Pause = 19;
inline constexpr int16_t Escape = 27;
inline constexpr int16_t Left = 37;
inline constexpr int16_t Up = 38;
inline constexpr int16_t Right = 39;
inline constexpr int16_t Down = 40;
inline constexpr int16_t P = 80;
inline constexpr int16_t F1 = 112;
inline constexpr int16_t F3 = 114;
}  // namespace vk

// The four keys that steer the hero.
constexpr bool IsArrowKey(int16_t vkCode)
{
    return vkCode == vk::Up || vkCode == vk::Down || vkCode == vk::Left || vkCode == vk::Right;
}

class Host {
public:
    virtual ~Host() = default;

    // Milliseconds since an arbitrary origin; wraps at 2^32.
    virtual uint32_t TickCount() = 0;
    // Whether the key is held at this moment (not whether it was pressed since the last call).
    virtual bool IsKeyHeld(int16_t vkCode) = 0;
    // Runs every pending window event to completion, then returns. Handlers may only flip
    // bPaused, set bQuit, repaint (which may step iHeroFrame) or show modal boxes.
    virtual void PumpEvents() = 0;
    // As PumpEvents, but first sleeps until an event arrives or the tick count reaches untilTick,
    // whichever comes first. A host without a real clock answers it as PumpEvents.
    virtual void PumpEventsUntil(uint32_t /*untilTick*/) { PumpEvents(); }
    // As PumpEvents, but first sleeps until an event arrives, however long that takes.
    virtual void PumpEventsWhenIdle() { PumpEvents(); }
    virtual bool IsMinimised() = 0;
    virtual void ShowWindow() = 0;

    // Seeds the random source once per game; NextRandom is uniform in [0, 1).
    virtual void SeedRandom() = 0;
    virtual float NextRandom() = 0;

    // Builds every sprite sheet from the picture set chosen by bAltGraphics and bEvilGraphics.
    virtual void PrepareSprites(const GameState& state) = 0;
    // The wall picture shows the tile of this level from now on.
    virtual void UseWallTile(int16_t iLevel) = 0;
    virtual void FitWindowToMaze(const GameState& state) = 0;
    virtual void DrawMaze(const GameState& state) = 0;
    virtual void EraseActor(const GameState& state, const Actor& actor) = 0;
    // The drawing half of DrawActor: index -1 is the hero, 0 to 3 a ghost. The rules do the
    // eating before and the iHeroFrame step after.
    virtual void DrawActorPicture(const GameState& state, const Actor& actor, int16_t index) = 0;
    virtual void ShowStatus(const GameState& state) = 0;

    // The folder the program lies in, without a trailing separator.
    virtual std::string ApplicationFolder() = 0;
    // Plays sFile to its end (bWait) or in the background; non-zero when a sound was played.
    virtual int32_t PlaySoundFile(const std::string& sFile, bool bWait) = 0;
    // A modal box with an OK button only.
    virtual void MessageBox(const std::string& text, const std::string& title) = 0;
    virtual void CheckHighScore(int32_t lScore) = 0;
    virtual void CloseWindow() = 0;

    // Notices of the rules' own steps for hosts that keep a record of a game (chomper-replay);
    // a window has no use for them, so they do nothing unless overridden.
    virtual void OnRand(int32_t /*lLowerBound*/, int32_t /*lUpperBound*/, int32_t /*lValue*/) {}
    virtual void OnTickCountPause(int32_t /*lMilliseconds*/) {}
    virtual void OnMazeLoaded(const GameState& /*state*/) {}
};

}  // namespace chomper
