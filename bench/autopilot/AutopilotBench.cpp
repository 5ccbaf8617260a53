// How well the autopilot plays: whole headless games, one per seed and maze, and what a player
// would ask of them. Games won, level 1 cleared, the median time a cleared level took and the
// longest stretch without eating a pellet, all in the game's own (simulated) seconds.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/autopilot/AutopilotGame.h"
#include "rules/GameResult.h"
#include "tools/replay/HeadlessHost.h"

namespace chomper::replay {
namespace {

struct GameFigures {
    bool bWon = false;
    bool bFirstLevelCleared = false;
    std::vector<uint32_t> levelMs;  // each cleared level, from its first frame to its clearing
    uint32_t lLongestFastMs = 0;    // the longest time between two pellets eaten
};

// Watches every frame's status for pellets eaten and levels begun and cleared.
class WatchingHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;

    void ShowStatus(const GameState& state) override
    {
        HeadlessHost::ShowStatus(state);
        const uint32_t now = ElapsedMs();
        if (state.iLevel != level) {
            if (level != 0 && state.iLevel == level + 1) {
                figures.levelMs.push_back(lastEatMs - levelStartMs);
            }
            level = state.iLevel;
            levelStartMs = now;
            lastEatMs = now;
            eaten = state.iPelletsEaten;
        }
        if (state.iPelletsEaten > eaten) {
            figures.lLongestFastMs = std::max(figures.lLongestFastMs, now - lastEatMs);
            lastEatMs = now;
        }
        eaten = state.iPelletsEaten;
    }

    // The game is over: a fifth level cleared is shown no more, so it is counted here.
    GameFigures Finish(const GameState& state)
    {
        if (state.iLevel > level) {
            figures.levelMs.push_back(lastEatMs - levelStartMs);
        }
        figures.bWon = ResultOf(state) == "won";
        figures.bFirstLevelCleared = state.iLevel > 1;
        return figures;
    }

private:
    GameFigures figures;

    int16_t level = 0;
    int16_t eaten = 0;
    uint32_t levelStartMs = 0;
    uint32_t lastEatMs = 0;
};

GameFigures PlayOne(uint32_t seed, bool bLargeMaze)
{
    return PlayAutopilotGame<WatchingHost>(
        seed, bLargeMaze, [](WatchingHost& host, const GameState& state) { return host.Finish(state); });
}

double Seconds(uint32_t ms) { return ms / 1000.0; }

template <typename T> T Median(std::vector<T> values)
{
    if (values.empty()) {
        return T{};
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(const char* maze, const std::vector<uint32_t>& seeds, const std::vector<GameFigures>& games,
            bool bEveryGame)
{
    int won = 0;
    int firstCleared = 0;
    std::vector<uint32_t> levels;
    std::vector<uint32_t> fasts;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameFigures& game = games[i];
        won += game.bWon ? 1 : 0;
        firstCleared += game.bFirstLevelCleared ? 1 : 0;
        levels.insert(levels.end(), game.levelMs.begin(), game.levelMs.end());
        fasts.push_back(game.lLongestFastMs);
        if (bEveryGame) {
            std::printf("  %s seed %u: %s, %zu levels cleared, longest without eating %.1f s\n",
                        maze,
                        seeds[i],
                        game.bWon ? "won" : "lost",
                        game.levelMs.size(),
                        Seconds(game.lLongestFastMs));
        }
    }
    const auto [shortest, longest] = std::minmax_element(levels.begin(), levels.end());
    std::printf("%s maze: won %d of %zu, level 1 cleared in %d; level time median %.1f s (%.1f-%.1f); "
                "longest stretch without eating median %.1f s (%.1f-%.1f)\n",
                maze,
                won,
                games.size(),
                firstCleared,
                Seconds(Median(levels)),
                levels.empty() ? 0.0 : Seconds(*shortest),
                levels.empty() ? 0.0 : Seconds(*longest),
                Seconds(Median(fasts)),
                Seconds(*std::min_element(fasts.begin(), fasts.end())),
                Seconds(*std::max_element(fasts.begin(), fasts.end())));
}

int Usage()
{
    std::fputs("usage: autopilot_bench [--first SEED] [--games N] [--maze small|large] [--every-game]\n"
               "  plays N games (40) on each maze (or the one named), seeds SEED (1) onwards, and\n"
               "  prints how they went\n",
               stderr);
    return 2;
}

}  // namespace
}  // namespace chomper::replay

int main(int argc, char** argv)
{
    using namespace chomper::replay;
    uint32_t first = 1;
    uint32_t count = 40;
    bool bEveryGame = false;
    std::vector<bool> mazes = {false, true};  // large or not
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--first" || arg == "--games") && i + 1 < argc) {
            const unsigned long value = std::strtoul(argv[++i], nullptr, 10);
            (arg == "--first" ? first : count) = static_cast<uint32_t>(value);
        } else if (arg == "--maze" && i + 1 < argc
                   && (argv[i + 1] == std::string("small") || argv[i + 1] == std::string("large"))) {
            mazes = {argv[++i] == std::string("large")};
        } else if (arg == "--every-game") {
            bEveryGame = true;
        } else {
            return Usage();
        }
    }
    if (count == 0) {
        return Usage();
    }

    std::vector<uint32_t> seeds;
    for (uint32_t i = 0; i < count; ++i) {
        seeds.push_back(first + i);
    }
    // Every maze's games in one queue, spread over the processors.
    std::vector<GameFigures> figures(seeds.size() * mazes.size());
    std::atomic<std::size_t> nextGame{0};
    const auto work = [&] {
        for (std::size_t i = nextGame++; i < figures.size(); i = nextGame++) {
            figures[i] = PlayOne(seeds[i % seeds.size()], mazes[i / seeds.size()]);
        }
    };
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency() / 2));
    for (std::thread& worker : workers) {
        worker = std::thread(work);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    for (std::size_t m = 0; m < mazes.size(); ++m) {
        const auto begin = figures.begin() + static_cast<std::ptrdiff_t>(m * seeds.size());
        Report(mazes[m] ? "large" : "small",
               seeds,
               {begin, begin + static_cast<std::ptrdiff_t>(seeds.size())},
               bEveryGame);
    }
    return 0;
}
