#pragma once
// One whole headless game steered by the autopilot, for the benchmarks: its trace thrown away,
// on the maze asked for, with a host of the benchmark's own kind.

#include <fstream>
#include <utility>

#include "rules/Game.h"
#include "tools/replay/HeadlessHost.h"
#include "tools/replay/Replay.h"

namespace chomper::replay {

// Plays the game of seed with a HostType made from the trace, the setup and more, then gives
// what finish(host, state) makes of it.
template <typename HostType, typename Finish, typename... More>
auto PlayAutopilotGame(uint32_t seed, bool bLargeMaze, Finish finish, More&&... more)
{
    std::ofstream devNull("/dev/null");
    TraceWriter trace(devNull);
    ReplayOptions options;
    options.lSeed = seed;
    options.bAutopilot = true;
    HostType host(trace, {seed, 0, true, "", KeysToDeliver(options, {})}, std::forward<More>(more)...);
    Game game(host);
    GameState& state = game.State();
    state.bLargeMaze = bLargeMaze;
    state.bAltGraphics = true;
    host.Attach(state);
    game.PlayGame();
    return finish(host, state);
}

}  // namespace chomper::replay
