#include "graphics/SpriteGenerators.h"

#include "rules/GameState.h"

namespace chomper {
namespace {

// Every sheet is four sprite columns wide, whatever the box's own width.
constexpr int32_t kSheetWidth = 4 * W;
constexpr int32_t kImageRow = 0;
constexpr int32_t kMaskRow = H;
constexpr int32_t kScaredRow = 2 * H;

}  // namespace

void CreateChomperFrames(Surface& box, GeneratorFlavour flavour)
{
    box.SetWidth(kSheetWidth);
    // South: a quarter turn clockwise of East.
    for (int32_t x = 0; x < W; ++x) {
        for (int32_t y = 0; y < H; ++y) {
            box.SetPixel(2 * W - 1 - y, x, box.GetPixel(x, y));
        }
    }
    // West: East mirrored, so the eye stays above the mouth.
    StretchBlt(box, 2 * W, 0, W, H, box, W - 1, 0, -W, H, SRCCOPY);
    // North: South mirrored, then flipped in place, a quarter turn anticlockwise of East.
    StretchBlt(box, 3 * W, 0, W, H, box, 2 * W - 1, 0, -W, H, SRCCOPY);
    StretchBlt(box, 3 * W, 0, W, H, box, 3 * W, H - 1, W, -H, SRCCOPY);
    if (flavour == GeneratorFlavour::Game) {
        CreateMasks(box);
    }
}

void CreateMasks(Surface& box)
{
    box.SetHeight(kMaskRow + H);
    const COLORREF key = box.GetPixel(0, 0);
    for (int32_t x = 0; x < kSheetWidth; ++x) {
        for (int32_t y = kImageRow; y < kImageRow + H; ++y) {
            if (box.GetPixel(x, y) == key) {
                box.SetPixel(x, y, kBlack);
            } else {
                box.SetPixel(x, y + kMaskRow, kBlack);
            }
        }
    }
}

Surface CreateNewGhost(const Surface& previous, COLORREF lColor)
{
    Surface ghost = previous;
    const COLORREF body = ghost.GetPixel(6, 6);
    for (int32_t x = 0; x < ghost.Width(); ++x) {
        for (int32_t y = kImageRow; y < kImageRow + H; ++y) {
            if (ghost.GetPixel(x, y) == body) {
                ghost.SetPixel(x, y, lColor);
            }
        }
    }
    return ghost;
}

void CreateScaredFrames(Surface& box, bool bAltGraphics, const Surface& pGhostScared)
{
    box.SetHeight(kScaredRow + H);
    if (bAltGraphics) {
        BitBlt(box, 0, kScaredRow, kSheetWidth, H, box, 0, kImageRow, NOTSRCCOPY);
    } else {
        BitBlt(box, 0, kScaredRow, kSheetWidth, H, pGhostScared, 0, 0, SRCCOPY);
    }
    // After the masks the image row's background is black; inverted it comes out white, and
    // this turns it black again, together with whatever else has the key colour.
    const COLORREF key = box.GetPixel(0, kScaredRow);
    for (int32_t x = 0; x < kSheetWidth; ++x) {
        for (int32_t y = kScaredRow; y < kScaredRow + H; ++y) {
            if (box.GetPixel(x, y) == key) {
                box.SetPixel(x, y, kBlack);
            }
        }
    }
}

void PrepareSprites(PictureSet& pictures, bool bAltGraphics, bool bEvilGraphics)
{
    std::vector<Surface>& ghosts = pictures.pGhost;
    ghosts.resize(1);  // elements 1 to 3 are made here, each from the one before
    for (const COLORREF lColor : {kGreen, kCyan, kMagenta}) {
        ghosts.push_back(CreateNewGhost(ghosts.back(), lColor));
    }
    pictures.SwapGraphicsSet(bAltGraphics, bEvilGraphics);
    for (Surface& frame : pictures.pChomp) {
        CreateChomperFrames(frame, GeneratorFlavour::Game);
    }
    for (Surface& ghost : ghosts) {
        CreateMasks(ghost);
    }
    for (Surface& ghost : ghosts) {
        CreateScaredFrames(ghost, bAltGraphics, pictures.pGhostScared);
    }
}

}  // namespace chomper
