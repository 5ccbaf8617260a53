#pragma once
// A host without a window: a simulated clock that only the rules' own event pumps move, keys
// from a script (or the autopilot), and every host call written to the trace.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "autopilot/Autopilot.h"
#include "record/WindowEvents.h"
#include "rules/Host.h"
#include "tools/replay/KeyScript.h"
#include "tools/replay/TraceWriter.h"

namespace chomper::replay {

struct HeadlessSetup {
    uint32_t lSeed = 1;
    uint32_t lStartTick = 0;
    bool bAutopilot = false;
    std::string sApplicationFolder;
    // Delivered in this order, each at the first pump whose time has reached it.
    std::vector<ScriptedKey> keys;
};

class HeadlessHost : public Host {
public:
    HeadlessHost(TraceWriter& trace, HeadlessSetup setup);

    // The game whose state the key commands change and the autopilot reads.
    void Attach(GameState& state);
    // A recording that hears of every key press the pumps deliver.
    void ReportEventsTo(record::WindowEvents* events) { windowEvents = events; }
    // Simulated milliseconds since the start, modulo 2^32.
    uint32_t ElapsedMs() const { return static_cast<uint32_t>(lElapsed); }

    uint32_t TickCount() override;
    bool IsKeyHeld(int16_t vkCode) override;
    void PumpEvents() override;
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
    // The window's key commands for a key pressed, with their trace lines.
    void RunKeyCommand(int16_t vkCode);
    void SetElapsedMs(uint32_t lMs) { lElapsed = lMs; }
    GameState* Attached() const { return game; }

    TraceWriter& trace;

private:
    void Deliver(const ScriptedKey& key);

    HeadlessSetup setup;
    GameState* game = nullptr;
    record::WindowEvents* windowEvents = nullptr;
    uint64_t lElapsed = 0;
    std::size_t nextKey = 0;
    std::array<bool, 256> held{};
    autopilot::Autopilot autopilot;
    std::mt19937 random;
};

}  // namespace chomper::replay
