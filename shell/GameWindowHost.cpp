#include "GameWindowHost.h"

#include <chrono>

#include "../graphics/SpriteGenerators.h"
#include "Gamepads.h"
#include "HighScores.h"
#include "RuntimeServices.h"
#include "Sound.h"
#include "frmChomper.h"

namespace chomper {

GameWindowHost::GameWindowHost(frmChomper& window, PictureSet& pictureSet, Renderer& clientRenderer,
                               ClientView& clientView, const HeldKeys& heldKeys)
    : form(window), pictures(pictureSet), renderer(clientRenderer), view(clientView), keys(heldKeys)
{
}

uint32_t GameWindowHost::TickCount()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

bool GameWindowHost::IsKeyHeld(int16_t vkCode)
{
    return keys.IsHeld(vkCode);
}

void GameWindowHost::PumpEvents()
{
    // Once a frame at least: the pads' keys join the window's own before the rules read them.
    PollGamepads();
    PumpEventsWaiting(1);
}

bool GameWindowHost::IsMinimised()
{
    // The game asks once at the start of every frame.
    frameLog.FrameStarts(TickCount(), iFramesPerSecShown);
    // A window closed while minimised is hidden and stays minimised; the game must not wait on it.
    return form.isVisible() && form.isMinimized();
}

void GameWindowHost::ShowWindow()
{
    form.show();
}

void GameWindowHost::SeedRandom()
{
    random.Seed();
}

float GameWindowHost::NextRandom()
{
    return random.Next();
}

void GameWindowHost::PrepareSprites(const GameState& state)
{
    chomper::PrepareSprites(pictures, state.bAltGraphics, state.bEvilGraphics);
}

void GameWindowHost::UseWallTile(int16_t iLevel)
{
    pictures.UseWallTile(iLevel);
}

void GameWindowHost::FitWindowToMaze(const GameState&)
{
    form.FitWindowToMaze();
}

void GameWindowHost::DrawMaze(const GameState& state)
{
    renderer.DrawMaze(state);
    view.Present(view.rect());
    PumpEvents();
}

void GameWindowHost::EraseActor(const GameState& state, const Actor& actor)
{
    renderer.EraseActor(state, actor);
    // The two cells redrawn lie within one cell of the actor's own.
    view.Present(QRect(actor.lX - W, actor.lY - H, 3 * W, 3 * H));
}

void GameWindowHost::DrawActorPicture(const GameState& state, const Actor& actor, int16_t index)
{
    renderer.DrawActorPicture(state, actor, index);
    view.Present(QRect(actor.lX, actor.lY, W, H));
}

void GameWindowHost::ShowStatus(const GameState& state)
{
    iFramesPerSecShown = state.iFramesPerSec;
    form.ShowStatus();
}

std::string GameWindowHost::ApplicationFolder()
{
    return chomper::ApplicationFolder().toStdString();
}

int32_t GameWindowHost::PlaySoundFile(const std::string& sFile, bool bWait)
{
    return chomper::PlaySoundFile(sFile, bWait);
}

void GameWindowHost::MessageBox(const std::string& text, const std::string& title)
{
    ShowMessageBox(&form, QString::fromStdString(text), kMsgOkOnly, QString::fromStdString(title));
}

void GameWindowHost::CheckHighScore(int32_t lScore)
{
    chomper::CheckHighScore(&form, lScore);
}

void GameWindowHost::CloseWindow()
{
    form.UnloadAfterGame();
}

}  // namespace chomper
