#include "tools/replay/Replay.h"

#include "rules/Game.h"
#include "rules/GameResult.h"
#include "tools/replay/HeadlessHost.h"

namespace chomper::replay {

std::vector<ScriptedKey> KeysToDeliver(const ReplayOptions& options, const std::vector<ScriptedKey>& script)
{
    std::vector<ScriptedKey> keys;
    for (const ScriptedKey& key : script) {
        if (key.lMs <= options.lUntilMs && !(IsArrowKey(key.vkCode) && options.bAutopilot)) {
            keys.push_back(key);
        }
    }
    keys.push_back({options.lUntilMs, vk::Escape, true});
    return keys;
}

void RunReplay(const ReplayOptions& options, const std::vector<ScriptedKey>& script,
               const std::string& sApplicationFolder, std::ostream& out)
{
    TraceWriter trace(out);
    HeadlessHost host(trace,
                      {options.lSeed,
                       options.lStartTick,
                       options.bAutopilot,
                       sApplicationFolder,
                       KeysToDeliver(options, script)});
    Game game(host);
    GameState& state = game.State();
    state.bSoundOn = options.bSoundOn;
    state.bLargeMaze = options.bLargeMaze;
    state.bAltGraphics = true;
    state.bEvilGraphics = false;
    host.Attach(state);
    game.PlayGame();
    TraceEnd(trace, host.ElapsedMs(), state);
}

void TraceEnd(TraceWriter& trace, uint32_t lMs, const GameState& state)
{
    trace.Line("end")
        .Int("ms", lMs)
        .Text("result", ResultOf(state))
        .Int("level", state.iLevel)
        .Int("lives", state.iLives)
        .Int("score", state.lScore)
        .End();
}

}  // namespace chomper::replay
