// What a game pays for its pictures: the sprite set-up once per game, the drawing of every frame
// (five actors erased, two tile copies each, and drawn, two sprite copies each) and its
// presentation.

#include <benchmark/benchmark.h>

#include "graphics/PictureSet.h"
#include "graphics/Renderer.h"
#include "graphics/SpriteGenerators.h"
#include "graphics/SurfaceImage.h"

namespace chomper {
namespace {

void BM_PrepareSprites(benchmark::State& bench) {
    const PictureSet loaded = PictureSet::Load();
    const bool bAltGraphics = bench.range(0) != 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        PictureSet pictures = loaded;  // every game starts from the pictures as loaded
        bench.ResumeTiming();
        PrepareSprites(pictures, bAltGraphics, false);
        benchmark::DoNotOptimize(pictures.pGhost.back().Pixels());
        bench.PauseTiming();  // not the release of the pictures either
        pictures = PictureSet();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_PrepareSprites)->ArgName("alt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawOneFrame(benchmark::State& bench) {
    PictureSet pictures = PictureSet::Load();
    PrepareSprites(pictures, true, false);
    GameState state;
    state.iMazeCols = 24;
    state.iMazeRows = 18;
    state.Grid.Reset(state.iMazeCols, state.iMazeRows);
    for (int32_t row = 1; row <= state.iMazeRows; ++row) {
        for (int32_t col = 1; col <= state.iMazeCols; ++col) {
            state.Grid(col, row).lKind = (col + row) % 3 == 0 ? Wall : Pellet;
        }
    }
    // Actors between cells, each heading its own way.
    state.Hero = {.lX = 10 * 32 + 8, .lY = 8 * 32, .lHeading = East};
    for (int32_t k = 0; k < 4; ++k) {
        state.Ghosts[k] = {.lX = 32 + 8 * k * 32, .lY = 32 + 16, .lHeading = k, .bScared = k == 2};
    }
    Surface client(state.iMazeCols * 32, state.iMazeRows * 32);
    Renderer renderer(pictures, client);
    renderer.DrawMaze(state);
    for (auto _ : bench) {
        renderer.EraseActor(state, state.Hero);
        for (const Actor& ghost : state.Ghosts) {
            renderer.EraseActor(state, ghost);
        }
        renderer.DrawActorPicture(state, state.Hero, -1);
        for (int16_t k = 0; k < 4; ++k) {
            renderer.DrawActorPicture(state, state.Ghosts[k], k);
        }
        benchmark::DoNotOptimize(client.Pixels());
    }
}
BENCHMARK(BM_DrawOneFrame)->Unit(benchmark::kMicrosecond);

void BM_TileCopy(benchmark::State& bench) {
    const Surface tile(32, 32, 0x336699);
    Surface client(768, 576);
    for (auto _ : bench) {
        BitBlt(client, 320, 256, 32, 32, tile, 0, 0, SRCCOPY);
        benchmark::DoNotOptimize(client.Pixels());
    }
}
BENCHMARK(BM_TileCopy);

// The game window presents its client surface through a QImage at every refresh.
void BM_ImageOfTheSmallMaze(benchmark::State& bench) {
    const Surface client(768, 576, 0x336699);
    for (auto _ : bench) {
        QImage image = ImageFromSurface(client);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ImageOfTheSmallMaze)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace chomper

BENCHMARK_MAIN();
