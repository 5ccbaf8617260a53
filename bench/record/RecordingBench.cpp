// A ten-minute autopilot game recorded on a headless host whose waits last until their tick, as
// the window's do: the size of its file, and how long playing it back headless takes (the trace
// formatted in full and written to /dev/null), against playing the same game from its seed.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "record/RecordingHost.h"
#include "rules/FrameTiming.h"
#include "rules/Game.h"
#include "tests/record/HostileRecordings.h"
#include "tools/replay/HeadlessHost.h"
#include "tools/replay/RecordingReplay.h"
#include "tools/replay/Replay.h"

namespace chomper::replay {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kTenMinutes = 600000;
constexpr uint32_t kSeed = 1;  // an autopilot game that lasts the ten minutes

// A wait until a tick sleeps to it, so a frame reads the clock a few times, not once a millisecond.
class WaitingHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    void PumpEventsUntil(uint32_t untilTick) override
    {
        const uint32_t now = TickCount();
        if (TickBefore(now + 1, untilTick)) {
            SetElapsedMs(ElapsedMs() + (untilTick - now - 1));
        }
        PumpEvents();
    }
};

ReplayOptions TenMinutes()
{
    ReplayOptions options;
    options.lSeed = kSeed;
    options.bAutopilot = true;
    options.lUntilMs = kTenMinutes;
    return options;
}

// The recorded game's file, made once.
const std::string& TenMinuteRecording()
{
    static const std::string bytes = [] {
        const fs::path folder =
            fs::temp_directory_path() / ("chomper-record-bench-" + std::to_string(getpid()));
        std::ofstream devNull("/dev/null");
        TraceWriter trace(devNull);
        WaitingHost host(trace, {kSeed, 0, true, "", KeysToDeliver(TenMinutes(), {})});
        std::string path;
        {
            record::RecordingHost recorder(host, folder.string());
            Game game(recorder);
            game.State().bAltGraphics = true;
            host.Attach(game.State());
            host.ReportEventsTo(&recorder);
            recorder.Attach(game.State());
            game.PlayGame();
            path = recorder.Path();
        }
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        fs::remove_all(folder);
        return text.str();
    }();
    return bytes;
}

void PlayBackTenMinutes(benchmark::State& bench)
{
    const record::Recording recording = record::ReadRecording(TenMinuteRecording());
    if (!recording.end || recording.end->lMs < kTenMinutes) {
        bench.SkipWithError("the recorded game did not last ten minutes");
        return;
    }
    std::ofstream devNull("/dev/null");
    for (auto _ : bench) {
        const record::PlaybackVerdict verdict = RunRecording(recording, "", devNull);
        if (verdict.exitCode != 0) {
            bench.SkipWithError(verdict.message.c_str());
            return;
        }
    }
    bench.counters["file_bytes"] = static_cast<double>(TenMinuteRecording().size());
    bench.counters["frames"] = recording.lFrames;
    bench.counters["game_ms"] = recording.end->lMs;
}

void PlayFromSeedTenMinutes(benchmark::State& bench)
{
    std::ofstream devNull("/dev/null");
    for (auto _ : bench) {
        RunReplay(TenMinutes(), {}, "", devNull);
    }
}

void ReadTenMinutes(benchmark::State& bench)
{
    for (auto _ : bench) {
        benchmark::DoNotOptimize(record::ReadRecording(TenMinuteRecording()));
    }
}

// Hostile files of about a megabyte: chunks that declare 64 MiB of one item, and the costliest
// kind the bounds let through longest, chunks as full as chunks may be, to the bound on the file.
void RefuseHostile(benchmark::State& bench, const std::string& bytes)
{
    for (auto _ : bench) {
        if (record::ReadRecording(bytes).problem != record::ReadProblem::Damaged) {
            bench.SkipWithError("a hostile file was not refused");
            return;
        }
    }
    bench.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void RefuseInflatingChunks(benchmark::State& bench)
{
    static const std::string bytes = record::FileOfChunks({std::string(std::size_t{1} << 26, '\3')}, 16);
    RefuseHostile(bench, bytes);
}

void RefuseFullChunks(benchmark::State& bench)
{
    static const std::string bytes = record::FileOfChunks({record::FullChunk()}, 240);
    RefuseHostile(bench, bytes);
}

BENCHMARK(PlayBackTenMinutes)->Unit(benchmark::kMillisecond);
BENCHMARK(RefuseInflatingChunks)->Unit(benchmark::kMillisecond);
BENCHMARK(RefuseFullChunks)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayFromSeedTenMinutes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace chomper::replay

BENCHMARK_MAIN();
