#pragma once
// Draws the maze and the actors of one game onto the game window's client surface.

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/MaskedSprite.h"
#include "graphics/PictureSet.h"
#include "graphics/Surface.h"
#include "rules/GameState.h"

namespace chomper {

// Pixels of the client surface: what a drawing call has changed.
struct PixelArea {
    int32_t lLeft = 0;
    int32_t lTop = 0;
    int32_t lWidth = 0;
    int32_t lHeight = 0;
};

class Renderer {
public:
    // The client is cleared to background: black in the pictures' own pixel order.
    Renderer(const PictureSet& pictures, Surface& client, COLORREF background = kBlack);

    // The actors are drawn from sprites cut out of the hero's and the ghosts' sheets when the
    // renderer is made; after the sheets are made again, they are cut again here.
    void CutSpritesFromSheets();

    void DrawCell(const GameState& state, int16_t col, int16_t row);
    // Clears the whole client surface to the background, then draws every cell.
    void DrawMaze(const GameState& state);
    // Redraws the two cells that may hold the actor's image; returns the area they cover.
    PixelArea EraseActor(const GameState& state, const Actor& actor);
    // Masked copy of the actor's sprite: index -1 the hero (sheet pChomp(iHeroFrame)), 0 to 3 that
    // ghost (scared row while bScared and not bBlink). Draws only; the rules eat and step frames.
    void DrawActorPicture(const GameState& state, const Actor& actor, int16_t index);

private:
    // A ghost sheet's sprites by heading, through the mask: its picture row's and its scared row's.
    struct GhostSprites {
        std::vector<MaskedSprite> picture;
        std::vector<MaskedSprite> scared;
    };

    const PictureSet& pictures;
    Surface& client;
    COLORREF background;
    std::array<std::vector<MaskedSprite>, 2> heroSprites;  // by frame, each by heading
    std::vector<GhostSprites> ghostSprites;
};

}  // namespace chomper
