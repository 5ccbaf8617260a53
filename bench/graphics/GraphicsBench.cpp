// What a game pays for its pictures: the sprite set-up once per game, the drawing of every frame
// (five actors erased, two tile copies each, and drawn, two sprite copies each) and its
// presentation at the screen's scale.

#include <benchmark/benchmark.h>

#include "graphics/PictureSet.h"
#include "graphics/Renderer.h"
#include "graphics/SharpImage.h"
#include "graphics/SpriteGenerators.h"
#include "graphics/SurfaceImage.h"

#include <QPainter>
#include <QRegion>
#include <cstdint>
#include <vector>

namespace chomper {
namespace {

void BM_PrepareSprites(benchmark::State& bench)
{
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

// The small maze with actors between cells, each heading its own way, drawn once.
struct SmallMazeScene {
    PictureSet pictures = PictureSet::Load();
    GameState state;
    Surface client;
    Renderer renderer{pictures, client};

    SmallMazeScene()
    {
        PrepareSprites(pictures, true, false);
        renderer.CutSpritesFromSheets();
        state.iMazeCols = 24;
        state.iMazeRows = 18;
        state.Grid.Reset(state.iMazeCols, state.iMazeRows);
        for (int32_t row = 1; row <= state.iMazeRows; ++row) {
            for (int32_t col = 1; col <= state.iMazeCols; ++col) {
                state.Grid(col, row).lKind = (col + row) % 3 == 0 ? Wall : Pellet;
            }
        }
        state.Hero = {.lX = 10 * 32 + 8, .lY = 8 * 32, .lHeading = East};
        for (int32_t k = 0; k < 4; ++k) {
            state.Ghosts[k] = {.lX = 32 + 8 * k * 32, .lY = 32 + 16, .lHeading = k, .bScared = k == 2};
        }
        client.SetSize(state.iMazeCols * 32, state.iMazeRows * 32);
        renderer.DrawMaze(state);
    }

    // One frame: five actors erased and drawn again; returns the areas presented, as the host
    // presents them.
    QRegion DrawFrame()
    {
        QRegion drawn;
        for (const Actor* actor :
             {&state.Hero, &state.Ghosts[0], &state.Ghosts[1], &state.Ghosts[2], &state.Ghosts[3]}) {
            const PixelArea cells = renderer.EraseActor(state, *actor);
            drawn += QRect(cells.lLeft, cells.lTop, cells.lWidth, cells.lHeight);
        }
        renderer.DrawActorPicture(state, state.Hero, -1);
        drawn += QRect(state.Hero.lX, state.Hero.lY, 32, 32);
        for (int16_t k = 0; k < 4; ++k) {
            renderer.DrawActorPicture(state, state.Ghosts[k], k);
            drawn += QRect(state.Ghosts[k].lX, state.Ghosts[k].lY, 32, 32);
        }
        return drawn;
    }
};

void BM_DrawOneFrame(benchmark::State& bench)
{
    SmallMazeScene scene;
    for (auto _ : bench) {
        scene.DrawFrame();
        benchmark::DoNotOptimize(scene.client.Pixels());
    }
}
BENCHMARK(BM_DrawOneFrame)->Unit(benchmark::kMicrosecond);

// The same frame as the game draws it live: a frame apart, everything else the machine runs has
// had the caches, so the frame finds neither its pixels nor their page-table entries there.
void BM_DrawOneFrameAfterTheCachesAreGone(benchmark::State& bench)
{
    SmallMazeScene scene;
    std::vector<uint64_t> elsewhere(size_t{64} << 20 >> 3);
    uint64_t sum = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        for (size_t i = 0; i < elsewhere.size(); i += 8)
            sum += ++elsewhere[i];
        bench.ResumeTiming();
        scene.DrawFrame();
        benchmark::DoNotOptimize(scene.client.Pixels());
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_DrawOneFrameAfterTheCachesAreGone)->Unit(benchmark::kMicrosecond);

void BM_TileCopy(benchmark::State& bench)
{
    const Surface tile(32, 32, 0x336699);
    Surface client(768, 576);
    for (auto _ : bench) {
        BitBlt(client, 320, 256, 32, 32, tile, 0, 0, SRCCOPY);
        benchmark::DoNotOptimize(client.Pixels());
    }
}
BENCHMARK(BM_TileCopy);

// The game window presents its client surface through a QImage at every refresh.
void BM_ImageOfTheSmallMaze(benchmark::State& bench)
{
    const Surface client(768, 576, 0x336699);
    for (auto _ : bench) {
        QImage image = ImageFromSurface(client);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ImageOfTheSmallMaze)->Unit(benchmark::kMicrosecond);

// One paint of the game window after a frame, onto a backing store at the screen's ratio (in
// percent), clipped to what the frame drew. Whole: the whole surface converted at every paint and
// scaled by the painter (nearest pixel). Sharp: one image kept at device size, converted and
// scaled only where drawn, then copied unscaled.
void BM_PaintAfterOneFrame(benchmark::State& bench)
{
    const double ratio = static_cast<double>(bench.range(0)) / 100;
    const bool bSharp = bench.range(1) != 0;
    SmallMazeScene scene;
    const QRect maze(0, 0, scene.client.Width(), scene.client.Height());
    QImage backingStore(SharpImage::DeviceLength(maze.width(), ratio),
                        SharpImage::DeviceLength(maze.height(), ratio),
                        QImage::Format_RGB32);
    backingStore.setDevicePixelRatio(ratio);
    SharpImage shown;
    shown.Update(scene.client, ratio, QRect());
    for (auto _ : bench) {
        bench.PauseTiming();
        const QRegion drawn = scene.DrawFrame();
        bench.ResumeTiming();
        QPainter painter(&backingStore);
        painter.setClipRegion(drawn);
        if (bSharp) {
            shown.Update(scene.client, ratio, drawn);
            painter.drawImage(QPointF(0, 0), shown.Image());
        } else {
            painter.drawImage(maze, ImageFromSurface(scene.client));
        }
        painter.end();
        benchmark::DoNotOptimize(backingStore.constBits());
    }
}
BENCHMARK(BM_PaintAfterOneFrame)
    ->ArgNames({"percent", "sharp"})
    ->ArgsProduct({{100, 150}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace chomper

BENCHMARK_MAIN();
