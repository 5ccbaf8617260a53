#include <array>

#include "rules/Game.h"
#include "rules/Heading.h"
#include "rules/Measures.h"

namespace chomper {

namespace {

constexpr int32_t kFirstGhostBonus = 200;
constexpr int16_t kBlinkFrom = 40;
constexpr int16_t kBlinkEvery = 5;
constexpr int32_t kTouchDistance = 16;

struct Corner {
    int32_t lX;
    int32_t lY;
};

// Top-left, top-right, bottom-left, bottom-right: the ghosts' start places, and the order in
// which a respawn breaks ties.
std::array<Corner, 4> Corners(const GameState& state)
{
    const int32_t right = (state.iMazeCols - 2) * W;
    const int32_t bottom = (state.iMazeRows - 2) * H;
    return {{{W, H}, {right, H}, {W, bottom}, {right, bottom}}};
}

}  // namespace

void Game::PlaceGhosts()
{
    static constexpr Direction headings[] = {East, South, North, West};
    const auto corners = Corners(state);
    for (int k = 0; k < 4; ++k) {
        state.Ghosts[k].lX = corners[k].lX;
        state.Ghosts[k].lY = corners[k].lY;
        state.Ghosts[k].lHeading = headings[k];
    }
}

void Game::CountDownPower()
{
    if (state.iPowerTimer <= 0) {
        return;
    }
    --state.iPowerTimer;
    if (state.iPowerTimer <= kBlinkFrom && state.iPowerTimer % kBlinkEvery == 0) {
        state.bBlink = !state.bBlink;
    }
    if (state.iPowerTimer == 0) {
        for (Actor& ghost : state.Ghosts) {
            ghost.bScared = false;
        }
        state.bBlink = false;
        state.lGhostBonus = kFirstGhostBonus;
    }
}

void Game::ChaseStepX(int16_t dx, int32_t col, int32_t row, int32_t& newCol, int32_t& dir) const
{
    const int32_t step = dx <= 0 ? -1 : 1;
    dir = dx <= 0 ? West : East;
    if (state.Grid(col + step, row).lKind != Wall) {
        newCol = col + step;
    }
}

void Game::ChaseStepY(int16_t dy, int32_t col, int32_t row, int32_t& newRow, int32_t& dir) const
{
    const int32_t step = dy <= 0 ? -1 : 1;
    dir = dy <= 0 ? North : South;
    if (state.Grid(col, row + step).lKind != Wall) {
        newRow = row + step;
    }
}

void Game::DecideAndMoveGhost(int k, int32_t heroCol, int32_t heroRow)
{
    Actor& ghost = state.Ghosts[k];
    if (AtCellBoundary(ghost) && state.Grid(CellColumn(ghost), CellRow(ghost)).bJunction) {
        const int32_t col = CellColumn(ghost);
        const int32_t row = CellRow(ghost);
        int32_t newCol = col;
        int32_t newRow = row;
        int32_t dir = ghost.lHeading;
        // Drawn at every decision, so the sequence of draws does not depend on rank or fright.
        const int32_t r = Rand(1, 10);
        if (ghost.iRank >= r && !ghost.bScared) {
            const auto dx = static_cast<int16_t>(heroCol - col);
            const auto dy = static_cast<int16_t>(heroRow - row);
            if (AbsDiff(dx, 0) > AbsDiff(dy, 0)) {
                ChaseStepX(dx, col, row, newCol, dir);
                if (newCol == col) {
                    ChaseStepY(dy, col, row, newRow, dir);
                }
            } else {
                ChaseStepY(dy, col, row, newRow, dir);
                if (newRow == row) {
                    ChaseStepX(dx, col, row, newCol, dir);
                }
            }
        }
        if (newCol == col && newRow == row) {
            // Wander: never back the way it came, never into a wall. A junction is open on both
            // axes, so some heading always qualifies.
            do {
                dir = Rand(0, 3);
                newCol = col + ColumnStep(dir);
                newRow = row + RowStep(dir);
            } while (dir == Opposite(ghost.lHeading) || state.Grid(newCol, newRow).lKind == Wall);
        }
        ghost.lHeading = dir;
    }
    StepActor(ghost);
}

void Game::TestCollisions()
{
    Actor& hero = state.Hero;
    for (Actor& ghost : state.Ghosts) {
        const bool touches = AbsDiff(ghost.lX + W / 2, hero.lX + W / 2) <= kTouchDistance
                             && AbsDiff(ghost.lY + H / 2, hero.lY + H / 2) <= kTouchDistance;
        if (!touches) {
            continue;
        }
        if (ghost.bScared) {
            state.lScore += state.lGhostBonus;
            SoundOrPause(4, true, 600);
            state.lGhostBonus *= 2;
            host.EraseActor(state, ghost);
            RespawnGhost(ghost);
        } else if (!state.bLifeLost) {
            // A second ghost in the same frame costs nothing more.
            state.bLifeLost = true;
            --state.iLives;
        }
    }
}

void Game::RespawnGhost(Actor& ghost)
{
    const auto corners = Corners(state);
    std::array<double, 4> d{};
    for (size_t i = 0; i < corners.size(); ++i) {
        d[i] = Distance(ghost.lX, ghost.lY, corners[i].lX, corners[i].lY);
    }
    const double m = MaxOf(MaxOf(MaxOf(d[0], d[1]), d[2]), d[3]);
    for (size_t i = 0; i < corners.size(); ++i) {
        if (d[i] == m) {
            ghost.lX = corners[i].lX;
            ghost.lY = corners[i].lY;
            break;
        }
    }
    ghost.bScared = false;
}

}  // namespace chomper
