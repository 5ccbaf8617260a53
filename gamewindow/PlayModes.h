#pragma once
// How a game window's game is played besides by hand: with the autopilot steering (--demo),
// recorded into a folder (--record), or a recording played back at its own pace (--watch).
// Without these options the game runs on the window's own host and nothing here takes part.

#include <memory>
#include <optional>

#include "autopilot/DemoHost.h"
#include "gamewindow/GameOptions.h"
#include "gamewindow/GameWindowHost.h"
#include "gamewindow/StatusCaption.h"
#include "record/PlaybackHost.h"
#include "record/RecordingHost.h"
#include "rules/Game.h"

namespace chomper {

class PlayModes : private record::PlaybackWindow {
public:
    PlayModes(const GameOptions& options, GameWindowHost& windowHost);

    // The host the game runs on: the window's own, or one around it.
    Host& GameHost();
    void Attach(Game& game);

    bool Watching() const { return playback != nullptr; }
    // Once the game watched has ended: the exit code chomper-replay gives the recording, its one
    // line said on standard error; 0 when the viewer ended the playback.
    int WatchVerdict();
    // Watching: why the recorded game stood still for the stretch now being waited out.
    RecordedStand ShownStand() const { return shownStand; }

    // The window's own handlers tell these first. A key the mode keeps for itself (every key
    // while watching) returns true and must go no further.
    bool TakesKey(int16_t vkCode);
    void WindowClosed();
    void WindowRepainted();

private:
    void Answered(const record::Item& item) override;
    // Waits out the recorded time up to this tick, the viewer's own pauses added.
    void WaitUntil(const record::Item& item);
    void KeyDown(int16_t vkCode) override;
    void Closed() override;
    void Repainted() override;
    // Shows a recorded stand in the title, or none, if that changes what it shows.
    void ShowStand(RecordedStand stand);

    GameWindowHost& windowHost;
    QString watchFile;
    Game* game = nullptr;
    std::unique_ptr<autopilot::DemoHost> demo;
    std::unique_ptr<record::RecordingHost> recorder;
    record::Recording recording;
    std::unique_ptr<record::PlaybackHost> playback;
    // Watching: the window's tick at which the recording's start tick is shown, moved on by the
    // time the viewer kept the playback paused.
    std::optional<uint32_t> lShownFrom;
    uint32_t lFirstTick = 0;
    bool bViewerPaused = false;
    // Why the recorded game stood since the last tick answered: the wait for the next shows it.
    RecordedStand standSinceTick = RecordedStand::None;
    RecordedStand shownStand = RecordedStand::None;
    bool bStopped = false;
};

}  // namespace chomper
