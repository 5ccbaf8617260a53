#include "tools/replay/HeadlessHost.h"

#include <cassert>
#include <filesystem>
#include <utility>

#include "rules/KeyCommand.h"

namespace chomper::replay {

HeadlessHost::HeadlessHost(TraceWriter& traceWriter, HeadlessSetup hostSetup)
    : trace(traceWriter), setup(std::move(hostSetup)), random(setup.lSeed)
{}

void HeadlessHost::Attach(GameState& state) { game = &state; }

uint32_t HeadlessHost::TickCount() { return setup.lStartTick + static_cast<uint32_t>(lElapsed); }

bool HeadlessHost::IsKeyHeld(int16_t vkCode)
{
    bool down = false;
    if (setup.bAutopilot && IsArrowKey(vkCode)) {
        assert(game != nullptr);
        down = autopilot.HoldsArrow(*game, vkCode);
    } else {
        down = held[static_cast<uint8_t>(vkCode)];
    }
    trace.Line("key").Int("vk", vkCode).Flag("down", down).End();
    return down;
}

void HeadlessHost::PumpEvents()
{
    ++lElapsed;
    while (nextKey < setup.keys.size() && setup.keys[nextKey].lMs <= lElapsed) {
        Deliver(setup.keys[nextKey++]);
    }
}

void HeadlessHost::Deliver(const ScriptedKey& key)
{
    trace.Line("keyevent")
        .Int("ms", ElapsedMs())
        .Text("key", KeyName(key.vkCode))
        .Flag("down", key.bDown)
        .End();
    held[static_cast<uint8_t>(key.vkCode)] = key.bDown;
    if (!key.bDown) {
        return;
    }
    if (windowEvents != nullptr) {
        windowEvents->KeyDown(key.vkCode);
    }
    RunKeyCommand(key.vkCode);
}

void HeadlessHost::RunKeyCommand(int16_t vkCode)
{
    assert(game != nullptr);
    switch (HandleKeyDown(*game, vkCode)) {
    case KeyCommand::ShowHelp: trace.Line("help").End(); break;
    case KeyCommand::ShowHighScores: trace.Line("scores").End(); break;
    case KeyCommand::None: break;
    }
}

bool HeadlessHost::IsMinimised() { return false; }

void HeadlessHost::ShowWindow() {}

void HeadlessHost::SeedRandom() { random.seed(setup.lSeed); }

float HeadlessHost::NextRandom()
{
    // The top 24 bits: an exact single-precision value in [0, 1), the same on every platform.
    return static_cast<float>(random() >> 8) * 0x1p-24f;
}

void HeadlessHost::PrepareSprites(const GameState&) { trace.Line("sprites").End(); }

void HeadlessHost::UseWallTile(int16_t iLevel) { trace.Line("wall").Int("level", iLevel).End(); }

void HeadlessHost::FitWindowToMaze(const GameState&) { trace.Line("fit").End(); }

void HeadlessHost::DrawMaze(const GameState&) { trace.Line("drawmaze").End(); }

void HeadlessHost::EraseActor(const GameState&, const Actor&) {}

void HeadlessHost::DrawActorPicture(const GameState&, const Actor&, int16_t) {}

void HeadlessHost::ShowStatus(const GameState& state)
{
    JsonLine line = trace.Line("status");
    line.Int("ms", ElapsedMs())
        .Int("lives", state.iLives)
        .Int("level", state.iLevel)
        .Int("score", state.lScore)
        .Int("fps", state.iFramesPerSec)
        .Open("hero")
        .Int("x", state.Hero.lX)
        .Int("y", state.Hero.lY)
        .Int("heading", state.Hero.lHeading)
        .Int("wanted", state.Hero.lWantedHeading)
        .Flag("moving", state.Hero.bMoving)
        .Close()
        .Int("heroFrame", state.iHeroFrame)
        .OpenList("ghosts");
    for (const Actor& ghost : state.Ghosts) {
        line.Open("")
            .Int("x", ghost.lX)
            .Int("y", ghost.lY)
            .Int("heading", ghost.lHeading)
            .Int("rank", ghost.iRank)
            .Flag("scared", ghost.bScared)
            .Close();
    }
    line.CloseList()
        .Int("power", state.iPowerTimer)
        .Flag("blink", state.bBlink)
        .Int("bonus", state.lGhostBonus)
        .Int("eaten", state.iPelletsEaten)
        .Int("total", state.iPelletTotal)
        .Flag("cleared", state.bLevelCleared)
        .Flag("lost", state.bLifeLost)
        .Flag("quit", state.bQuit)
        .Flag("paused", state.bPaused)
        .End();
}

std::string HeadlessHost::ApplicationFolder() { return setup.sApplicationFolder; }

int32_t HeadlessHost::PlaySoundFile(const std::string& sFile, bool bWait)
{
    trace.Line("sound")
        .Text("file", std::filesystem::path(sFile).filename().string())
        .Flag("wait", bWait)
        .End();
    return 0;
}

void HeadlessHost::MessageBox(const std::string& text, const std::string& title)
{
    trace.Line("message").Text("title", title).Text("text", text).End();
}

void HeadlessHost::CheckHighScore(int32_t lScore) { trace.Line("highscore").Int("score", lScore).End(); }

void HeadlessHost::CloseWindow() { trace.Line("close").End(); }

void HeadlessHost::OnRand(int32_t lLowerBound, int32_t lUpperBound, int32_t lValue)
{
    trace.Line("rand").Int("lo", lLowerBound).Int("hi", lUpperBound).Int("value", lValue).End();
}

void HeadlessHost::OnTickCountPause(int32_t lMilliseconds)
{
    trace.Line("pause").Int("ms", lMilliseconds).End();
}

void HeadlessHost::OnMazeLoaded(const GameState& state)
{
    trace.Line("maze")
        .Int("cols", state.iMazeCols)
        .Int("rows", state.iMazeRows)
        .Int("total", state.iPelletTotal)
        .Int("startCol", state.iHeroStartCol)
        .Int("startRow", state.iHeroStartRow)
        .End();
}

}  // namespace chomper::replay
