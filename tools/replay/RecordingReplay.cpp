#include "tools/replay/RecordingReplay.h"

#include "record/PlaybackHost.h"
#include "rules/Game.h"
#include "rules/GameResult.h"
#include "rules/KeyCommand.h"
#include "tools/replay/HeadlessHost.h"
#include "tools/replay/KeyScript.h"
#include "tools/replay/Replay.h"

namespace chomper::replay {

namespace {

// The headless host as the window the recording is played back in: its trace shows the
// recorded answers, its clock follows the recorded ticks.
class PlaybackTraceHost : public HeadlessHost, public record::PlaybackWindow {
public:
    PlaybackTraceHost(TraceWriter& traceWriter, HeadlessSetup hostSetup, uint32_t startTick)
        : HeadlessHost(traceWriter, std::move(hostSetup)), lStartTick(startTick)
    {}

    void AttachGame(Game& played)
    {
        game = &played;
        Attach(played.State());
    }

    void Answered(const record::Item& item) override
    {
        if (item.kind == record::Entry::Tick) {
            SetElapsedMs(item.value - lStartTick);
        } else if (item.kind == record::Entry::KeyHeld) {
            trace.Line("key")
                .Int("vk", static_cast<int16_t>(item.value & 0xFFFF))
                .Flag("down", item.value >> 16)
                .End();
        }
    }
    void KeyDown(int16_t vkCode) override
    {
        trace.Line("keyevent").Int("ms", ElapsedMs()).Text("key", KeyName(vkCode)).Flag("down", true).End();
        RunKeyCommand(vkCode);
    }
    void Closed() override { HandleClose(game->State()); }
    void Repainted() override { game->DrawPausedActors(); }

private:
    uint32_t lStartTick;
    Game* game = nullptr;
};

std::string EndText(const std::string& result, int level, int lives, int32_t score, uint32_t frames)
{
    return result + " at level " + std::to_string(level) + " with " + std::to_string(lives) + " lives, score "
           + std::to_string(score) + ", " + std::to_string(frames) + " frames";
}

}  // namespace

RecordingVerdict RunRecording(const record::Recording& recording, const std::string& sApplicationFolder,
                              std::ostream& out)
{
    if (!recording.Playable()) {
        return {2, recording.message};
    }
    TraceWriter trace(out);
    HeadlessSetup setup;
    setup.sApplicationFolder = sApplicationFolder;
    PlaybackTraceHost traceHost(trace, setup, recording.start->lStartTick);
    record::PlaybackHost playback(traceHost, record::PlaybackOutput::Trace, recording, traceHost);
    Game game(playback);
    traceHost.AttachGame(game);
    playback.Attach(game.State());
    game.PlayGame();
    const GameState& state = game.State();
    TraceEnd(trace, playback.ElapsedMs(), state);
    trace.Flush();

    if (playback.Divergence()) {
        return {3, *playback.Divergence()};
    }
    if (!recording.end) {
        return {2, recording.message};
    }
    const record::RecordedEnd& end = *recording.end;
    const std::string played =
        EndText(ResultOf(state), state.iLevel, state.iLives, state.lScore, playback.Frames());
    const std::string recorded = EndText(end.result, end.iLevel, end.iLives, end.lScore, end.lFrames);
    if (played != recorded || !playback.PlayedToTheEnd()) {
        return {3,
                "frame " + std::to_string(playback.Frames()) + " differs from the recording: the game ended "
                    + played + ", the footer says " + recorded};
    }
    return {};
}

}  // namespace chomper::replay
