// Headless play speed: simulated frames of a whole autopilot game per real second, the trace
// formatted in full and written to /dev/null.

#include <benchmark/benchmark.h>

#include <fstream>

#include "rules/Game.h"
#include "tools/replay/HeadlessHost.h"
#include "tools/replay/Replay.h"

namespace chomper::replay {
namespace {

class FrameCountingHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    void ShowStatus(const GameState& state) override
    {
        HeadlessHost::ShowStatus(state);
        ++frames;
    }
    uint64_t frames = 0;
};

void AutopilotGame(benchmark::State& bench, bool bLargeMaze)
{
    std::ofstream devNull("/dev/null");
    ReplayOptions options;
    options.lSeed = 3;
    options.bAutopilot = true;
    options.bLargeMaze = bLargeMaze;
    uint64_t frames = 0;
    for (auto _ : bench) {
        TraceWriter trace(devNull);
        FrameCountingHost host(trace, {options.lSeed, 0, true, "", KeysToDeliver(options, {})});
        Game game(host);
        game.State().bLargeMaze = bLargeMaze;
        game.State().bAltGraphics = true;
        host.Attach(game.State());
        game.PlayGame();
        frames += host.frames;
    }
    bench.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void SmallMaze(benchmark::State& bench) { AutopilotGame(bench, false); }
void LargeMaze(benchmark::State& bench) { AutopilotGame(bench, true); }

BENCHMARK(SmallMaze)->Unit(benchmark::kMillisecond);
BENCHMARK(LargeMaze)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace chomper::replay

BENCHMARK_MAIN();
