#include "rules/Game.h"
#include "rules/Heading.h"

namespace chomper {

namespace {

constexpr int32_t kPelletPoints = 10;
constexpr int32_t kPowerPelletPoints = 50;
constexpr int16_t kPowerFrames = 120;
constexpr int32_t kExtraLifeStep = 10000;

}  // namespace

bool Game::IsKeyDown(int16_t vkCode) { return host.IsKeyHeld(vkCode); }

void Game::ReadArrowKeys()
{
    // Read in this order, so with several held the later one wins: Left, Right, Down, Up.
    static constexpr struct {
        int16_t vkCode;
        Direction heading;
    } arrows[] = {{vk::Up, North}, {vk::Down, South}, {vk::Right, East}, {vk::Left, West}};
    for (const auto& arrow : arrows) {
        if (IsKeyDown(arrow.vkCode)) {
            state.Hero.lWantedHeading = arrow.heading;
            state.Hero.bMoving = true;
        }
    }
}

void Game::TurnOrStopHero()
{
    Actor& hero = state.Hero;
    if (!AtCellBoundary(hero)) {
        if (hero.lWantedHeading == Opposite(hero.lHeading)) {
            hero.lHeading = hero.lWantedHeading;
        }
        return;
    }
    const int32_t col = CellColumn(hero);
    const int32_t row = CellRow(hero);
    const auto isWall = [&](int32_t heading) {
        return state.Grid(col + ColumnStep(heading), row + RowStep(heading)).lKind == Wall;
    };
    if (!isWall(hero.lWantedHeading)) {
        hero.lHeading = hero.lWantedHeading;
    } else if (isWall(hero.lHeading)) {
        hero.bMoving = false;
    }
}

void Game::MoveHero()
{
    if (state.Hero.bMoving) {
        StepActor(state.Hero);
    }
}

void Game::EatUnderHero()
{
    const Actor& hero = state.Hero;
    if (!AtCellBoundary(hero)) {
        return;
    }
    MazeCell& cell = state.Grid(CellColumn(hero), CellRow(hero));
    if (cell.lKind == Pellet) {
        cell.lKind = Empty;
        ++state.iPelletsEaten;
        state.lScore += kPelletPoints;
        SoundOrPause(2, false, 0);
    } else if (cell.lKind == PowerPellet) {
        cell.lKind = Empty;
        ++state.iPelletsEaten;
        state.lScore += kPowerPelletPoints;
        state.iPowerTimer = kPowerFrames;
        for (Actor& ghost : state.Ghosts) {
            ghost.bScared = true;
        }
        state.bBlink = false;
    }
}

void Game::DrawActor(int16_t index)
{
    if (index < 0) {
        EatUnderHero();
        host.DrawActorPicture(state, state.Hero, index);
        if (state.Hero.bMoving) {
            state.iHeroFrame = static_cast<int16_t>((state.iHeroFrame + 1) % 2);
        }
        return;
    }
    host.DrawActorPicture(state, state.Ghosts[index], index);
}

void Game::DrawPausedActors()
{
    if (!state.bPaused) {
        return;
    }
    for (int16_t index = -1; index <= 3; ++index) {
        DrawActor(index);
    }
}

void Game::AwardExtraLife()
{
    // One life per frame at most, so a score that jumps past several thresholds catches up later.
    if (state.lScore > state.lExtraLifeCount * kExtraLifeStep) {
        ++state.iLives;
        ++state.lExtraLifeCount;
        SoundOrPause(5, true, 0);
    }
}

}  // namespace chomper
