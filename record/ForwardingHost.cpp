#include "record/ForwardingHost.h"

namespace chomper::record {

uint32_t ForwardingHost::TickCount()
{
    BeforeCall();
    return ForwardTickCount();
}

uint32_t ForwardingHost::ForwardTickCount() { return inner.TickCount(); }

bool ForwardingHost::IsKeyHeld(int16_t vkCode)
{
    BeforeCall();
    return ForwardIsKeyHeld(vkCode);
}

bool ForwardingHost::ForwardIsKeyHeld(int16_t vkCode) { return inner.IsKeyHeld(vkCode); }

void ForwardingHost::PumpEvents()
{
    BeforeCall();
    ForwardPumpEvents();
}

void ForwardingHost::ForwardPumpEvents() { inner.PumpEvents(); }

void ForwardingHost::PumpEventsUntil(uint32_t untilTick)
{
    BeforeCall();
    ForwardPumpEventsUntil(untilTick);
}

void ForwardingHost::ForwardPumpEventsUntil(uint32_t untilTick) { inner.PumpEventsUntil(untilTick); }

void ForwardingHost::PumpEventsWhenIdle()
{
    BeforeCall();
    ForwardPumpEventsWhenIdle();
}

void ForwardingHost::ForwardPumpEventsWhenIdle() { inner.PumpEventsWhenIdle(); }

bool ForwardingHost::IsMinimised()
{
    BeforeCall();
    return ForwardIsMinimised();
}

bool ForwardingHost::ForwardIsMinimised() { return inner.IsMinimised(); }

void ForwardingHost::ShowWindow()
{
    BeforeCall();
    ForwardShowWindow();
}

void ForwardingHost::ForwardShowWindow() { inner.ShowWindow(); }

void ForwardingHost::SeedRandom()
{
    BeforeCall();
    ForwardSeedRandom();
}

void ForwardingHost::ForwardSeedRandom() { inner.SeedRandom(); }

float ForwardingHost::NextRandom()
{
    BeforeCall();
    return ForwardNextRandom();
}

float ForwardingHost::ForwardNextRandom() { return inner.NextRandom(); }

void ForwardingHost::PrepareSprites(const GameState& state)
{
    BeforeCall();
    ForwardPrepareSprites(state);
}

void ForwardingHost::ForwardPrepareSprites(const GameState& state) { inner.PrepareSprites(state); }

void ForwardingHost::UseWallTile(int16_t iLevel)
{
    BeforeCall();
    ForwardUseWallTile(iLevel);
}

void ForwardingHost::ForwardUseWallTile(int16_t iLevel) { inner.UseWallTile(iLevel); }

void ForwardingHost::FitWindowToMaze(const GameState& state)
{
    BeforeCall();
    ForwardFitWindowToMaze(state);
}

void ForwardingHost::ForwardFitWindowToMaze(const GameState& state) { inner.FitWindowToMaze(state); }

void ForwardingHost::DrawMaze(const GameState& state)
{
    BeforeCall();
    ForwardDrawMaze(state);
}

void ForwardingHost::ForwardDrawMaze(const GameState& state) { inner.DrawMaze(state); }

void ForwardingHost::EraseActor(const GameState& state, const Actor& actor)
{
    BeforeCall();
    ForwardEraseActor(state, actor);
}

void ForwardingHost::ForwardEraseActor(const GameState& state, const Actor& actor)
{
    inner.EraseActor(state, actor);
}

void ForwardingHost::DrawActorPicture(const GameState& state, const Actor& actor, int16_t index)
{
    BeforeCall();
    ForwardDrawActorPicture(state, actor, index);
}

void ForwardingHost::ForwardDrawActorPicture(const GameState& state, const Actor& actor, int16_t index)
{
    inner.DrawActorPicture(state, actor, index);
}

void ForwardingHost::ShowStatus(const GameState& state)
{
    BeforeCall();
    ForwardShowStatus(state);
}

void ForwardingHost::ForwardShowStatus(const GameState& state) { inner.ShowStatus(state); }

std::string ForwardingHost::ApplicationFolder()
{
    BeforeCall();
    return ForwardApplicationFolder();
}

std::string ForwardingHost::ForwardApplicationFolder() { return inner.ApplicationFolder(); }

int32_t ForwardingHost::PlaySoundFile(const std::string& sFile, bool bWait)
{
    BeforeCall();
    return ForwardPlaySoundFile(sFile, bWait);
}

int32_t ForwardingHost::ForwardPlaySoundFile(const std::string& sFile, bool bWait)
{
    return inner.PlaySoundFile(sFile, bWait);
}

void ForwardingHost::MessageBox(const std::string& text, const std::string& title)
{
    BeforeCall();
    ForwardMessageBox(text, title);
}

void ForwardingHost::ForwardMessageBox(const std::string& text, const std::string& title)
{
    inner.MessageBox(text, title);
}

void ForwardingHost::CheckHighScore(int32_t lScore)
{
    BeforeCall();
    ForwardCheckHighScore(lScore);
}

void ForwardingHost::ForwardCheckHighScore(int32_t lScore) { inner.CheckHighScore(lScore); }

void ForwardingHost::CloseWindow()
{
    BeforeCall();
    ForwardCloseWindow();
}

void ForwardingHost::ForwardCloseWindow() { inner.CloseWindow(); }

void ForwardingHost::OnRand(int32_t lLowerBound, int32_t lUpperBound, int32_t lValue)
{
    BeforeCall();
    ForwardOnRand(lLowerBound, lUpperBound, lValue);
}

void ForwardingHost::ForwardOnRand(int32_t lLowerBound, int32_t lUpperBound, int32_t lValue)
{
    inner.OnRand(lLowerBound, lUpperBound, lValue);
}

void ForwardingHost::OnTickCountPause(int32_t lMilliseconds)
{
    BeforeCall();
    ForwardOnTickCountPause(lMilliseconds);
}

void ForwardingHost::ForwardOnTickCountPause(int32_t lMilliseconds) { inner.OnTickCountPause(lMilliseconds); }

void ForwardingHost::OnMazeLoaded(const GameState& state)
{
    BeforeCall();
    ForwardOnMazeLoaded(state);
}

void ForwardingHost::ForwardOnMazeLoaded(const GameState& state) { inner.OnMazeLoaded(state); }

}  // namespace chomper::record
