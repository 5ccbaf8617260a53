#include "record/ForwardingHost.h"

namespace chomper::record {

uint32_t ForwardingHost::TickCount()
{
    BeforeCall();
    return inner.TickCount();
}

bool ForwardingHost::IsKeyHeld(int16_t vkCode)
{
    BeforeCall();
    return inner.IsKeyHeld(vkCode);
}

void ForwardingHost::PumpEvents()
{
    BeforeCall();
    inner.PumpEvents();
}

void ForwardingHost::PumpEventsUntil(uint32_t untilTick)
{
    BeforeCall();
    inner.PumpEventsUntil(untilTick);
}

void ForwardingHost::PumpEventsWhenIdle()
{
    BeforeCall();
    inner.PumpEventsWhenIdle();
}

bool ForwardingHost::IsMinimised()
{
    BeforeCall();
    return inner.IsMinimised();
}

void ForwardingHost::ShowWindow()
{
    BeforeCall();
    inner.ShowWindow();
}

void ForwardingHost::SeedRandom()
{
    BeforeCall();
    inner.SeedRandom();
}

float ForwardingHost::NextRandom()
{
    BeforeCall();
    return inner.NextRandom();
}

void ForwardingHost::PrepareSprites(const GameState& state)
{
    BeforeCall();
    inner.PrepareSprites(state);
}

void ForwardingHost::UseWallTile(int16_t iLevel)
{
    BeforeCall();
    inner.UseWallTile(iLevel);
}

void ForwardingHost::FitWindowToMaze(const GameState& state)
{
    BeforeCall();
    inner.FitWindowToMaze(state);
}

void ForwardingHost::DrawMaze(const GameState& state)
{
    BeforeCall();
    inner.DrawMaze(state);
}

void ForwardingHost::EraseActor(const GameState& state, const Actor& actor)
{
    BeforeCall();
    inner.EraseActor(state, actor);
}

void ForwardingHost::DrawActorPicture(const GameState& state, const Actor& actor, int16_t index)
{
    BeforeCall();
    inner.DrawActorPicture(state, actor, index);
}

void ForwardingHost::ShowStatus(const GameState& state)
{
    BeforeCall();
    inner.ShowStatus(state);
}

std::string ForwardingHost::ApplicationFolder()
{
    BeforeCall();
    return inner.ApplicationFolder();
}

int32_t ForwardingHost::PlaySoundFile(const std::string& sFile, bool bWait)
{
    BeforeCall();
    return inner.PlaySoundFile(sFile, bWait);
}

void ForwardingHost::MessageBox(const std::string& text, const std::string& title)
{
    BeforeCall();
    inner.MessageBox(text, title);
}

void ForwardingHost::CheckHighScore(int32_t lScore)
{
    BeforeCall();
    inner.CheckHighScore(lScore);
}

void ForwardingHost::CloseWindow()
{
    BeforeCall();
    inner.CloseWindow();
}

void ForwardingHost::OnRand(int32_t lLowerBound, int32_t lUpperBound, int32_t lValue)
{
    BeforeCall();
    inner.OnRand(lLowerBound, lUpperBound, lValue);
}

void ForwardingHost::OnTickCountPause(int32_t lMilliseconds)
{
    BeforeCall();
    inner.OnTickCountPause(lMilliseconds);
}

void ForwardingHost::OnMazeLoaded(const GameState& state)
{
    BeforeCall();
    inner.OnMazeLoaded(state);
}

}  // namespace chomper::record
