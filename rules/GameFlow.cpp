#include <filesystem>

#include "rules/FrameTiming.h"
#include "rules/Game.h"
#include "rules/Heading.h"

namespace chomper {

namespace {

constexpr int16_t kLevels = 5;
constexpr int32_t kStartPause = 2000;
constexpr int32_t kCaughtPause = 2000;

}  // namespace

Game::Game(Host& gameHost) : host(gameHost) {}

void Game::SoundOrPause(int n, bool bWait, int32_t lSilentPause)
{
    if (state.bSoundOn) {
        const std::string name = "Data" + std::to_string(n) + ".dat";
        host.PlaySoundFile((std::filesystem::path(host.ApplicationFolder()) / name).string(), bWait);
    } else if (lSilentPause > 0) {
        TickCountPause(lSilentPause);
    }
}

void Game::GameLoop()
{
    if (state.lExtraLifeCount == 0) {
        state.lExtraLifeCount = 1;
    }
    uint32_t g = host.TickCount();
    for (;;) {
        while (state.bPaused) {
            g = host.TickCount();
            host.PumpEventsWhenIdle();
        }
        if (state.bQuit) {
            return;
        }
        // g stays as it was, so the first frame after a long stay minimised does not wait.
        while (host.IsMinimised()) {
            host.PumpEventsWhenIdle();
        }
        const uint32_t deadline = FrameDeadline(g, state.iFramesPerSec);

        ReadArrowKeys();
        CountDownPower();
        // The ghosts chase the hero's cell as it was before its move.
        const int32_t heroCol = CellColumn(state.Hero);
        const int32_t heroRow = CellRow(state.Hero);
        TurnOrStopHero();
        MoveHero();
        for (int k = 0; k < 4; ++k) {
            DecideAndMoveGhost(k, heroCol, heroRow);
        }

        host.EraseActor(state, state.Hero);
        for (const Actor& ghost : state.Ghosts) {
            host.EraseActor(state, ghost);
        }
        // Tested before the hero eats: the frame that eats the last pellet is not the last one.
        if (state.iPelletsEaten == state.iPelletTotal) {
            state.bLevelCleared = true;
        }
        DrawActor(-1);
        for (int16_t k = 0; k < 4; ++k) {
            DrawActor(k);
        }

        TestCollisions();
        AwardExtraLife();
        host.ShowStatus(state);
        if (state.bLifeLost) {
            SoundOrPause(3, true, state.iLives > 0 ? kCaughtPause : 0);
        }

        WaitForDeadline(g, deadline);
        if (state.bQuit || state.bLevelCleared || state.bLifeLost) {
            return;
        }
    }
}

void Game::PlayGame()
{
    host.SeedRandom();
    state.iFramesPerSec = 14;  // from here on the window's key commands work
    host.PrepareSprites(state);
    state.iHeroFrame = 0;
    state.iLevel = 1;
    state.lScore = 0;
    state.iLives = 3;
    state.bLifeLost = false;

    // Every rank is still 0, so this deals 0 to 3 in random order.
    for (int16_t rank = 0; rank < 4; ++rank) {
        int32_t idx = 0;
        do {
            idx = Rand(0, 3);
        } while (state.Ghosts[idx].iRank != 0);
        state.Ghosts[idx].iRank = rank;
    }

    host.ShowWindow();
    host.PumpEvents();

    for (;;) {
        host.ShowStatus(state);
        if (!state.bLifeLost || state.bLevelCleared) {
            state.iPelletsEaten = 0;
            if (state.bLargeMaze) {
                LoadLargeMaze();
            } else {
                LoadSmallMaze();
            }
            host.OnMazeLoaded(state);
            host.UseWallTile(state.iLevel);
            host.FitWindowToMaze(state);
            host.PumpEvents();
        }

        state.bGameStarted = true;
        state.bLifeLost = false;
        state.bBlink = false;
        state.iPowerTimer = 0;
        for (Actor& ghost : state.Ghosts) {
            ghost.bScared = false;
        }
        state.Hero.lX = (state.iHeroStartCol - 1) * W;
        state.Hero.lY = (state.iHeroStartRow - 1) * H;
        state.Hero.lHeading = East;
        state.Hero.lWantedHeading = East;
        state.Hero.bMoving = false;
        state.iHeroFrame = 0;
        state.lGhostBonus = 200;
        PlaceGhosts();
        state.bLevelCleared = false;

        host.DrawMaze(state);
        for (int16_t index = -1; index < 4; ++index) {
            DrawActor(index);
        }
        host.PumpEvents();

        SoundOrPause(1, true, kStartPause);
        // Play begins with the hero standing, facing East, whatever ran during the start pause.
        state.Hero.lHeading = East;
        state.Hero.lWantedHeading = East;
        state.Hero.bMoving = false;

        GameLoop();

        if (state.bLevelCleared) {
            ++state.iLevel;
            ++state.iFramesPerSec;
            for (Actor& ghost : state.Ghosts) {
                ++ghost.iRank;
            }
        }
        const bool heroHasALife = !state.bLifeLost || state.iLives != 0;
        if (!(state.iLevel <= kLevels && !state.bQuit && heroHasALife)) {
            break;
        }
    }

    if (state.iLevel > kLevels) {
        host.MessageBox("Congratulations! You defeated Chomper-Valdoro!", "Chomper-Valdoro");
        host.CheckHighScore(state.lScore);
    } else if (state.bLifeLost) {
        host.CheckHighScore(state.lScore);
    }
    host.CloseWindow();
}

}  // namespace chomper
