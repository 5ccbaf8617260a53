#include "Replay.h"

#include "HeadlessHost.h"
#include "rules/Game.h"

namespace chomper::replay {

std::string ResultOf(const GameState& state)
{
    if (state.iLevel > 5) {
        return "won";
    }
    if (state.bLifeLost && state.iLives == 0) {
        return "lost";
    }
    return "quit";
}

std::vector<ScriptedKey> KeysToDeliver(const ReplayOptions& options, const std::vector<ScriptedKey>& script)
{
    std::vector<ScriptedKey> keys;
    for (const ScriptedKey& key : script) {
        const bool arrow = key.vkCode == vk::Up || key.vkCode == vk::Down || key.vkCode == vk::Left ||
                           key.vkCode == vk::Right;
        if (key.lMs <= options.lUntilMs && !(arrow && options.bAutopilot)) {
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
    HeadlessHost host(trace, {options.lSeed, options.lStartTick, options.bAutopilot, sApplicationFolder,
                              KeysToDeliver(options, script)});
    Game game(host);
    GameState& state = game.State();
    state.bSoundOn = options.bSoundOn;
    state.bLargeMaze = options.bLargeMaze;
    state.bAltGraphics = true;
    state.bEvilGraphics = false;
    host.Attach(state);
    game.PlayGame();
    trace.Line("end")
        .Int("ms", host.ElapsedMs())
        .Text("result", ResultOf(state))
        .Int("level", state.iLevel)
        .Int("lives", state.iLives)
        .Int("score", state.lScore)
        .End();
}

}  // namespace chomper::replay
