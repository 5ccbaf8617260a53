#pragma once
// The game window as the host of its game: clock, keys, pumping, drawing, sound, boxes.

#include "gamewindow/ClientView.h"
#include "gamewindow/ClockSeededRandom.h"
#include "gamewindow/FrameLog.h"
#include "gamewindow/HeldKeys.h"
#include "graphics/PictureSet.h"
#include "graphics/Renderer.h"
#include "rules/Host.h"
#include "services/EventPump.h"

namespace chomper {

class frmChomper;

class GameWindowHost : public Host {
public:
    // The renderer draws from shownPictures: pictures in window order, made again whenever the
    // game changes pictures.
    GameWindowHost(frmChomper& form, PictureSet& pictures, PictureSet& shownPictures, Renderer& renderer,
                   ClientView& view, const HeldKeys& keys, const QString& frameLogFile);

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

private:
    frmChomper& form;
    PictureSet& pictures;
    PictureSet& shownPictures;
    Renderer& renderer;
    ClientView& view;
    const HeldKeys& keys;
    EventPump pump;
    ClockSeededRandom random;
    FrameLog frameLog;
    int16_t iFramesPerSecShown = 0;
};

}  // namespace chomper
