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

// One sprite for each heading's column block the sheet has, whole or in part.
std::vector<MaskedSprite> SpritesOfRow(const Surface& sheet, int32_t pictureRow)
{
    std::vector<MaskedSprite> sprites;
    for (int32_t heading = 0; heading * W < sheet.Width(); ++heading) {
        sprites.emplace_back(sheet, heading * W, kMaskRow, pictureRow, W, H);
    }
    return sprites;
}

}  // namespace

Renderer::Renderer(const PictureSet& picturesToDraw, Surface& clientArea, COLORREF backgroundColor)
    : pictures(picturesToDraw), client(clientArea), background(backgroundColor)
{
    CutSpritesFromSheets();
}

void Renderer::CutSpritesFromSheets()
{
    for (std::size_t frame = 0; frame < heroSprites.size(); ++frame) {
        heroSprites[frame] = SpritesOfRow(pictures.pChomp[frame], kImageRow);
    }
    ghostSprites.clear();
    for (const Surface& sheet : pictures.pGhost) {
        ghostSprites.push_back({SpritesOfRow(sheet, kImageRow), SpritesOfRow(sheet, kScaredRow)});
    }
}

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
    const std::vector<MaskedSprite>* sprites = nullptr;
    if (index == -1) {
        if (state.iHeroFrame < 0 || state.iHeroFrame >= static_cast<int16_t>(heroSprites.size())) {
            return;
        }
        sprites = &heroSprites[static_cast<std::size_t>(state.iHeroFrame)];
    } else {
        if (index < 0 || index >= static_cast<int16_t>(ghostSprites.size())) {
            return;
        }
        const GhostSprites& ghost = ghostSprites[static_cast<std::size_t>(index)];
        sprites = actor.bScared && !state.bBlink ? &ghost.scared : &ghost.picture;
    }
    // A heading with no column block on the sheet draws nothing, as a block clipped away would.
    if (actor.lHeading < 0 || actor.lHeading >= static_cast<int32_t>(sprites->size())) {
        return;
    }
    (*sprites)[static_cast<std::size_t>(actor.lHeading)].DrawOn(client, actor.lX, actor.lY);
}

}  // namespace chomper
