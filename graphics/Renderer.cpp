#include "graphics/Renderer.h"

#include <algorithm>

#include <cstddef>

namespace chomper {
namespace {

constexpr int32_t kImageRow = 0;
constexpr int32_t kMaskRow = H;
constexpr int32_t kScaredRow = 2 * H;

int32_t FloorDiv(int32_t value, int32_t divisor)
{
    const int32_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

Renderer::Renderer(const PictureSet& picturesToDraw, Surface& clientArea, COLORREF backgroundColor)
    : pictures(picturesToDraw), client(clientArea), background(backgroundColor)
{}

void Renderer::DrawCell(const GameState& state, int16_t col, int16_t row)
{
    if (!state.Grid.Contains(col, row)) {
        return;
    }
    const Surface* tile = nullptr;
    switch (state.Grid(col, row).lKind) {
    case Wall: tile = &pictures.pWall; break;
    case Pellet: tile = &pictures.pPellet; break;
    case Empty: tile = &pictures.pBlank; break;
    case PowerPellet: tile = &pictures.pPowerUp; break;
    default: return;  // an unknown kind keeps what is on the screen
    }
    BitBlt(client, (col - 1) * W, (row - 1) * H, W, H, *tile, 0, 0, SRCCOPY);
}

void Renderer::DrawMaze(const GameState& state)
{
    client.Fill(background);
    for (int16_t row = 1; row <= state.iMazeRows; ++row) {
        for (int16_t col = 1; col <= state.iMazeCols; ++col) {
            DrawCell(state, col, row);
        }
    }
}

PixelArea Renderer::EraseActor(const GameState& state, const Actor& actor)
{
    int32_t col = FloorDiv(actor.lX, W) + 1;
    int32_t row = FloorDiv(actor.lY, H) + 1;
    // Across two cells, the first is the one that holds the leading edge.
    if (actor.lX % W != 0 || actor.lY % H != 0) {
        if (actor.lHeading == East) {
            ++col;
        } else if (actor.lHeading == South) {
            ++row;
        }
    }
    // The second lies behind the first, against the heading.
    int32_t behindCol = col;
    int32_t behindRow = row;
    switch (actor.lHeading) {
    case East: --behindCol; break;
    case South: --behindRow; break;
    case West: ++behindCol; break;
    case North: ++behindRow; break;
    default: break;
    }
    DrawCell(state, static_cast<int16_t>(col), static_cast<int16_t>(row));
    DrawCell(state, static_cast<int16_t>(behindCol), static_cast<int16_t>(behindRow));
    const int32_t left = std::min(col, behindCol);
    const int32_t top = std::min(row, behindRow);
    return {(left - 1) * W,
            (top - 1) * H,
            (std::max(col, behindCol) - left + 1) * W,
            (std::max(row, behindRow) - top + 1) * H};
}

void Renderer::DrawActorPicture(const GameState& state, const Actor& actor, int16_t index)
{
    const Surface* sheet = nullptr;
    int32_t pictureRow = kImageRow;
    if (index == -1) {
        if (state.iHeroFrame < 0 || state.iHeroFrame >= static_cast<int16_t>(pictures.pChomp.size())) {
            return;
        }
        sheet = &pictures.pChomp[static_cast<std::size_t>(state.iHeroFrame)];
    } else {
        if (index < 0 || index >= static_cast<int16_t>(pictures.pGhost.size())) {
            return;
        }
        sheet = &pictures.pGhost[static_cast<std::size_t>(index)];
        if (actor.bScared && !state.bBlink) {
            pictureRow = kScaredRow;
        }
    }
    const int32_t srcX = actor.lHeading * W;
    MaskedBlt(client, actor.lX, actor.lY, W, H, *sheet, srcX, kMaskRow, pictureRow);
}

}  // namespace chomper
