#include "tools/render/Scene.h"

#include "graphics/PictureSet.h"
#include "graphics/Renderer.h"
#include "graphics/SpriteGenerators.h"
#include "rules/Game.h"

namespace chomper {
namespace {

// A host for one still picture: drawing goes to the renderer, everything else does nothing.
class SceneHost : public Host {
public:
    explicit SceneHost(Renderer& sceneRenderer) : renderer(sceneRenderer) {}

    uint32_t TickCount() override { return 0; }
    bool IsKeyHeld(int16_t) override { return false; }
    void PumpEvents() override {}
    bool IsMinimised() override { return false; }
    void ShowWindow() override {}
    void SeedRandom() override {}
    float NextRandom() override { return 0.0F; }
    void PrepareSprites(const GameState&) override {}
    void UseWallTile(int16_t) override {}
    void FitWindowToMaze(const GameState&) override {}
    void DrawMaze(const GameState& state) override { renderer.DrawMaze(state); }
    void EraseActor(const GameState& state, const Actor& actor) override
    {
        renderer.EraseActor(state, actor);
    }
    void DrawActorPicture(const GameState& state, const Actor& actor, int16_t index) override
    {
        renderer.DrawActorPicture(state, actor, index);
    }
    void ShowStatus(const GameState&) override {}
    std::string ApplicationFolder() override { return {}; }
    int32_t PlaySoundFile(const std::string&, bool) override { return 0; }
    void MessageBox(const std::string&, const std::string&) override {}
    void CheckHighScore(int32_t) override {}
    void CloseWindow() override {}

private:
    Renderer& renderer;
};

}  // namespace

Surface RenderLevelStart(const RenderOptions& options)
{
    PictureSet pictures = PictureSet::Load();
    PrepareSprites(pictures, options.bAltGraphics, options.bEvilGraphics);
    pictures.UseWallTile(options.iLevel);

    Surface client;
    Renderer renderer(pictures, client);
    SceneHost host(renderer);
    Game game(host);
    GameState& state = game.State();
    state.bAltGraphics = options.bAltGraphics;
    state.bEvilGraphics = options.bEvilGraphics;
    state.bLargeMaze = options.bLargeMaze;
    state.iLevel = options.iLevel;
    if (state.bLargeMaze) {
        game.LoadLargeMaze();
    } else {
        game.LoadSmallMaze();
    }
    client = Surface(state.iMazeCols * W, state.iMazeRows * H);

    state.Hero.lX = (state.iHeroStartCol - 1) * W;
    state.Hero.lY = (state.iHeroStartRow - 1) * H;
    state.Hero.lHeading = East;
    state.Hero.lWantedHeading = East;
    state.iHeroFrame = 0;
    game.PlaceGhosts();

    host.DrawMaze(state);
    for (int16_t index = -1; index < 4; ++index) {
        game.DrawActor(index);
    }
    return client;
}

}  // namespace chomper
