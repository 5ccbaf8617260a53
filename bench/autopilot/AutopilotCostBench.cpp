// What the autopilot costs a frame: one whole headless game, timing only the call that plans
// (the frame's first arrow asked). Live, the program sleeps about 60 ms between frames while
// other programs run, so the autopilot finds its data out of the cache; with --evict MB a buffer
// of that size is swept before every frame, as those programs would.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench/autopilot/AutopilotGame.h"
#include "rules/Host.h"
#include "tools/replay/HeadlessHost.h"

namespace chomper::replay {
namespace {

class TimingHost : public HeadlessHost {
public:
    TimingHost(TraceWriter& traceWriter, HeadlessSetup hostSetup, std::size_t evictBytes)
        : HeadlessHost(traceWriter, std::move(hostSetup)), sweep(evictBytes, 1)
    {}

    bool IsKeyHeld(int16_t vkCode) override
    {
        if (vkCode != vk::Up) {
            return HeadlessHost::IsKeyHeld(vkCode);
        }
        Sweep();
        const auto start = std::chrono::steady_clock::now();
        const bool down = HeadlessHost::IsKeyHeld(vkCode);
        spent += std::chrono::steady_clock::now() - start;
        ++frames;
        return down;
    }

    double MicrosecondsAFrame() const
    {
        return std::chrono::duration<double, std::micro>(spent).count() / static_cast<double>(frames);
    }
    long Frames() const { return frames; }

private:
    // Reads and writes every cache line of the buffer, so that what the autopilot kept is gone.
    void Sweep()
    {
        for (std::size_t i = 0; i < sweep.size(); i += 64) {
            sweep[i] = static_cast<unsigned char>(sweep[i] + 1);
        }
    }

    std::vector<unsigned char> sweep;
    std::chrono::steady_clock::duration spent{};
    long frames = 0;
};

int Usage()
{
    std::fputs("usage: autopilot_cost_bench [--seed N] [--maze small|large] [--evict MB]\n"
               "  plays one whole game (seed 7, small maze) and prints the autopilot's time a frame,\n"
               "  with a buffer of MB megabytes (0) swept before every frame\n",
               stderr);
    return 2;
}

}  // namespace
}  // namespace chomper::replay

int main(int argc, char** argv)
{
    using namespace chomper;
    using namespace chomper::replay;
    uint32_t seed = 7;
    bool bLargeMaze = false;
    std::size_t evictMb = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            return Usage();
        }
        const std::string value = argv[++i];
        if (arg == "--seed") {
            seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (arg == "--maze" && (value == "small" || value == "large")) {
            bLargeMaze = value == "large";
        } else if (arg == "--evict") {
            evictMb = std::strtoul(value.c_str(), nullptr, 10);
        } else {
            return Usage();
        }
    }
    const auto [frames, microseconds] = PlayAutopilotGame<TimingHost>(
        seed,
        bLargeMaze,
        [](const TimingHost& host, const GameState&) {
            return std::pair{host.Frames(), host.MicrosecondsAFrame()};
        },
        evictMb << 20);
    std::printf("seed %u, %s maze, %zu MB swept a frame: %ld frames, autopilot %.2f us a frame\n",
                seed,
                bLargeMaze ? "large" : "small",
                evictMb,
                frames,
                microseconds);
    return 0;
}
