#include "gamewindow/PlayModes.h"

#include <cstdio>

#include "rules/FrameTiming.h"
#include "rules/KeyCommand.h"

namespace chomper {

namespace {

// Longer than a frame at the slowest speed, and short enough to name every stand a player sees.
constexpr uint32_t kStandMs = 250;

}  // namespace

PlayModes::PlayModes(const GameOptions& options, GameWindowHost& host)
    : windowHost(host), watchFile(options.watchFile)
{
    if (!options.watchFile.isEmpty()) {
        recording = record::ReadRecordingFile(options.watchFile.toStdString());
        record::PlaybackWindow& window = *this;
        playback = std::make_unique<record::PlaybackHost>(
            windowHost, record::PlaybackOutput::Window, recording, window);
        return;
    }
    if (options.bDemo)
        demo = std::make_unique<autopilot::DemoHost>(windowHost);
    if (!options.recordDir.isEmpty()) {
        Host& inner = demo ? static_cast<Host&>(*demo) : windowHost;
        recorder = std::make_unique<record::RecordingHost>(inner, options.recordDir.toStdString());
    }
}

int PlayModes::WatchVerdict()
{
    if (bStopped)
        return 0;
    const record::PlaybackVerdict verdict = playback->Verdict(game->State());
    if (verdict.exitCode != 0)
        std::fprintf(stderr, "chomper-valdoro: %s: %s\n", qPrintable(watchFile), verdict.message.c_str());
    return verdict.exitCode;
}

Host& PlayModes::GameHost()
{
    if (playback)
        return *playback;
    if (recorder)
        return *recorder;
    if (demo)
        return *demo;
    return windowHost;
}

void PlayModes::Attach(Game& played)
{
    game = &played;
    if (playback)
        playback->Attach(played.State());
    if (demo)
        demo->Attach(played.State());
    if (recorder)
        recorder->Attach(played.State());
}

bool PlayModes::TakesKey(int16_t vkCode)
{
    if (playback) {
        if (vkCode == vk::P || vkCode == vk::Pause)
            bViewerPaused = !bViewerPaused;
        if (vkCode == vk::Escape)
            WindowClosed();
        return true;
    }
    // An arrow in a running demo hands the game to the player; every key then does what it does
    // in any game.
    if (demo && IsArrowKey(vkCode) && game->State().iFramesPerSec != 0)
        demo->HandOver();
    if (recorder)
        recorder->KeyDown(vkCode);
    return false;
}

void PlayModes::WindowClosed()
{
    // The window's close once the game is over is no viewer's.
    if (playback && !playback->Ended()) {
        bStopped = true;
        playback->Stop();
    }
    if (recorder)
        recorder->Closed();
}

void PlayModes::WindowRepainted()
{
    if (recorder)
        recorder->Repainted();
}

// The recorded game is shown at its own pace: each tick the rules are given is waited for.
void PlayModes::Answered(const record::Item& item)
{
    // Anchored at the game's first answer, a random draw as it starts, so that the start's
    // sound, which the recording waited for and playback does not, still takes its time.
    if (!lShownFrom) {
        lShownFrom = windowHost.TickCount();
        lFirstTick = recording.start ? recording.start->lStartTick : item.value;
    }
    if (item.kind == record::Entry::Minimised && item.value != 0)
        standSinceTick = RecordedStand::Minimised;
    if (item.kind != record::Entry::Tick)
        return;
    // A wait longer than any frame's is the recorded game standing still: the title says why.
    const uint32_t due = *lShownFrom + (item.value - lFirstTick);
    if (TickBefore(windowHost.TickCount() + kStandMs, due))
        ShowStand(standSinceTick);
    WaitUntil(item);
    ShowStand(RecordedStand::None);
    standSinceTick = game->State().bPaused ? RecordedStand::Paused : RecordedStand::None;
}

void PlayModes::WaitUntil(const record::Item& item)
{
    while (!bStopped) {
        if (bViewerPaused) {
            const uint32_t pausedAt = windowHost.TickCount();
            windowHost.PumpEventsWhenIdle();
            *lShownFrom += windowHost.TickCount() - pausedAt;
            continue;
        }
        const uint32_t due = *lShownFrom + (item.value - lFirstTick);
        if (!TickBefore(windowHost.TickCount(), due))
            return;
        windowHost.PumpEventsUntil(due);
    }
}

void PlayModes::KeyDown(int16_t vkCode)
{
    // A recorded F1 or F3 opened a box; the pause it made is in the recorded ticks.
    switch (HandleKeyDown(game->State(), vkCode)) {
    case KeyCommand::ShowHelp: standSinceTick = RecordedStand::HelpBox; break;
    case KeyCommand::ShowHighScores: standSinceTick = RecordedStand::HighScoreBox; break;
    case KeyCommand::None:
        if (game->State().bPaused)
            standSinceTick = RecordedStand::Paused;
        break;
    }
}

void PlayModes::ShowStand(RecordedStand stand)
{
    if (stand == shownStand)
        return;
    shownStand = stand;
    windowHost.ShowStatus(game->State());
}

void PlayModes::Closed() { HandleClose(game->State()); }

void PlayModes::Repainted() { game->DrawPausedActors(); }

}  // namespace chomper
