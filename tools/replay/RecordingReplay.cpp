#include "tools/replay/RecordingReplay.h"

#include "record/PlaybackHost.h"
#include "rules/Game.h"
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

}  // namespace

record::PlaybackVerdict RunRecording(const record::Recording& recording,
                                     const std::string& sApplicationFolder, std::ostream& out)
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
    TraceEnd(trace, playback.ElapsedMs(), game.State());
    trace.Flush();
    return playback.Verdict(game.State());
}

}  // namespace chomper::replay
