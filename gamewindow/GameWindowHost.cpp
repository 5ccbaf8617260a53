#include "gamewindow/GameWindowHost.h"

#include <QCoreApplication>

#include "gamewindow/frmChomper.h"
#include "graphics/SpriteGenerators.h"
#include "graphics/WindowOrder.h"
#include "services/ApplicationFolder.h"
#include "services/Dialogs.h"
#include "services/HighScores.h"
#include "services/Sound.h"
#include "services/TickClock.h"

namespace chomper {

namespace {

// The texts the rules show. The rules keep them English, as their traces do; lupdate finds them
// here, and the box shows the translation of the English text.
[[maybe_unused]] const char* const kRulesTexts[] = {
    QT_TRANSLATE_NOOP("chomper::rules", "Congratulations! You defeated Chomper-Valdoro!"),
    QT_TRANSLATE_NOOP("chomper::rules", "Chomper-Valdoro"),
};

QString Translated(const std::string& text)
{
    return QCoreApplication::translate("chomper::rules", text.c_str());
}

}  // namespace

GameWindowHost::GameWindowHost(frmChomper& window, PictureSet& pictureSet, PictureSet& shownPictureSet,
                               Renderer& clientRenderer, ClientView& clientView, const HeldKeys& heldKeys,
                               const QString& frameLogFile)
    : form(window),
      pictures(pictureSet),
      shownPictures(shownPictureSet),
      renderer(clientRenderer),
      view(clientView),
      keys(heldKeys),
      frameLog(frameLogFile)
{}

uint32_t GameWindowHost::TickCount() { return TickCountNow(); }

bool GameWindowHost::IsKeyHeld(int16_t vkCode) { return keys.IsHeld(vkCode); }

void GameWindowHost::PumpEvents()
{
    // The pads' keys come as the window's own do, when the pads have something.
    view.RequestRepaint();
    pump.RunPending();
}

void GameWindowHost::PumpEventsUntil(uint32_t untilTick)
{
    // A frame the toolkit paints is painted now, not at the end of the wait.
    if (view.RequestRepaint())
        pump.RunPending();
    // The rules wait so for their frames' deadlines and within pauses: an event that comes during
    // a frame runs at its deadline, before the game reads the keys.
    pump.RunAtFrame(MomentOfTick(untilTick));
}

void GameWindowHost::PumpEventsWhenIdle()
{
    // Paused or minimised: an unpause, a restore or a close is an event.
    view.RequestRepaint();
    pump.RunWhenIdle();
}

bool GameWindowHost::IsMinimised()
{
    // The game asks once at the start of every frame.
    frameLog.FrameStarts(TickCount(), iFramesPerSecShown);
    // A window closed while minimised is hidden and stays minimised; the game must not wait on it.
    return form.isVisible() && form.isMinimized();
}

void GameWindowHost::ShowWindow() { form.show(); }

void GameWindowHost::SeedRandom() { random.Seed(); }

float GameWindowHost::NextRandom() { return random.Next(); }

void GameWindowHost::PrepareSprites(const GameState& state)
{
    chomper::PrepareSprites(pictures, state.bAltGraphics, state.bEvilGraphics);
    shownPictures = InWindowOrder(pictures);
    renderer.CutSpritesFromSheets();
}

void GameWindowHost::UseWallTile(int16_t iLevel)
{
    pictures.UseWallTile(iLevel);
    shownPictures.pWall = InWindowOrder(pictures.pWall);
}

void GameWindowHost::FitWindowToMaze(const GameState&) { form.FitWindowToMaze(); }

void GameWindowHost::DrawMaze(const GameState& state)
{
    renderer.DrawMaze(state);
    view.Present(view.rect());
    PumpEvents();
}

void GameWindowHost::EraseActor(const GameState& state, const Actor& actor)
{
    const PixelArea cells = renderer.EraseActor(state, actor);
    view.Present(QRect(cells.lLeft, cells.lTop, cells.lWidth, cells.lHeight));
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

std::string GameWindowHost::ApplicationFolder() { return chomper::ApplicationFolder().toStdString(); }

int32_t GameWindowHost::PlaySoundFile(const std::string& sFile, bool bWait)
{
    // The frame's drawing is asked for before a sound holds the game; a sound in the background
    // leaves it to go with the rest of the frame (its caption) at the frame's wait.
    if (bWait)
        view.RequestRepaint();
    // A waited sound holds the game still, not its window: the window repaints, fits itself back
    // to the maze and answers its close box meanwhile, as it does while paused. A close ends the
    // wait and the sound at once.
    return chomper::PlaySoundFile(sFile, bWait, [this](TickClock::time_point heardOut) {
        while (!form.State().bQuit && TickClock::now() < heardOut)
            pump.RunUntil(heardOut);
        return !form.State().bQuit;
    });
}

void GameWindowHost::MessageBox(const std::string& text, const std::string& title)
{
    view.RequestRepaint();
    ShowMessageBox(&form, Translated(text), kMsgOkOnly, Translated(title));
}

void GameWindowHost::CheckHighScore(int32_t lScore)
{
    view.RequestRepaint();
    chomper::CheckHighScore(&form, lScore);
}

void GameWindowHost::CloseWindow() { form.UnloadAfterGame(); }

}  // namespace chomper
