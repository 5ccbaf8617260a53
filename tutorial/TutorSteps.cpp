#include "tutorial/TutorSteps.h"

#include <QtGlobal>
#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace chomper {

namespace {

using enum TutorControl;
using enum TutorGenerator;

constexpr std::string_view kCrLf = "\r\n";

// Code or declaration lines, one block.
std::string Lines(std::initializer_list<std::string_view> lines)
{
    std::string joined;
    for (std::string_view line : lines) {
        if (!joined.empty())
            joined += kCrLf;
        joined += line;
    }
    return joined;
}

// A code line with its label behind a TAB.
std::string Labelled(std::string_view code, std::string_view label)
{
    return std::string(code) + "\t" + std::string(label);
}

Extent SizeOf(TutorControl picture) { return {0, 0, picture}; }
Extent Fixed(int32_t lWidth, int32_t lHeight) { return {lWidth, lHeight, std::nullopt}; }

RasterCopy Blt(TutorControl dest, int32_t x, int32_t y, Extent size, TutorControl src, int32_t srcX,
               int32_t srcY, uint32_t rop)
{
    return {dest, x, y, size, src, srcX, srcY, std::nullopt, rop};
}

RasterCopy Stretch(TutorControl dest, Extent size, TutorControl src, uint32_t rop)
{
    return {dest, 0, 0, size, src, 0, 0, SizeOf(src), rop};
}

// Steps 41, 42, 47 and 48 each start on a fresh copy of the background.
const RasterCopy kFreshBackground = Blt(pMap, 0, 0, SizeOf(pMap), pBackgrnd, 0, 0, SRCCOPY);

// The masked drawing of a sprite from a sheet, mask row first.
std::vector<TutorDrawing> SheetSprite(TutorControl sheet, int32_t x, int32_t y, int32_t lColumnX)
{
    return {kFreshBackground,
            Blt(pMap, x, y, Fixed(32, 32), sheet, lColumnX, 32, SRCAND),
            Blt(pMap, x, y, Fixed(32, 32), sheet, lColumnX, 0, SRCPAINT)};
}

// The hero from pMask and pNormal, stretched to a square of lSide.
std::vector<TutorDrawing> StretchedHero(int32_t lSide)
{
    return {kFreshBackground,
            Stretch(pMap, Fixed(lSide, lSide), pMask, SRCAND),
            Stretch(pMap, Fixed(lSide, lSide), pNormal, SRCPAINT)};
}

const std::string kGhostWestLines = Lines({
    Labelled("BitBlt pMap.hdc, 20, 20, W, H, pGhosts(1).hdc, W * West, H, vbSrcAnd",
             QT_TRANSLATE_NOOP("chomper::TutorSteps", "(The MASK)")),
    Labelled("BitBlt pMap.hdc, 20, 20, W, H, pGhosts(1).hdc, W * West, 0, vbSrcPaint",
             QT_TRANSLATE_NOOP("chomper::TutorSteps", "(The Image)")),
});

std::vector<TutorStep> BuildSteps()
{
    return {
        {.iNumber = 1,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Welcome to a step-by-step course in sprite animation with BitBlt. Faster graphics "
                        "interfaces exist, but the ideas you learn here carry over to any technique. Click "
                        "the Next button to begin, and again to go on to each step."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "NOTE: This tutorial assumes that you already know BitBlt and how to make system "
                        "calls. If you do not, please learn them first.")}},
        {.iNumber = 2,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "First, set the ScaleMode of forms and picture boxes to pixels and their AutoRedraw "
                        "to True. Your own projects need not (the other settings have uses discussed at the "
                        "end), but this tutorial does for simplicity."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Include the graphics calls you commonly need: BitBlt and StretchBlt for whole "
                        "images or parts of them, GetPixel and SetPixel for work pixel by pixel."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "You may need more or fewer; the declarations used are in this window's own code.")},
         .bSkipsNext = true},
        {.iNumber = 4,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "First you need images. Create or load them all on the form, as this tutorial does, "
                        "or into memory when the program starts."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "They may be stored in files, but load them into picture boxes or memory at the "
                        "start so that they draw fast. That is what commercial games are doing while you "
                        "wait for them to start.")}},
        {.iNumber = 5,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "We start with the hero image, in a picture box named \"pNormal\"."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "The image has a BLACK background: that is where whatever it is painted over, such "
                        "as a background, is to stay intact.")},
         .shows = {pNormal}},
        {.iNumber = 6,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "To paint it over other images, such as backgrounds, we also need a MASK of the "
                        "image."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Why and how come later. The mask is the same size, with the image BLACKENED OUT "
                        "and its background WHITE. Its picture box is \"pMask\".")},
         .shows = {pNormal, pMask}},
        {.iNumber = 7,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "Next, we need to have a background of some sort."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "The background may be one bitmap, as here, or a tile map of small bitmaps that are "
                        "refreshed on the map as needed, as the game in this program does.")},
         .shows = {pBackgrnd}},
        {.iNumber = 8,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps", "What map am I talking about!? THIS map."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "The map is the painting canvas that the user sees and interacts with: a picture "
                        "box here, the form itself in the game. The background is pasted onto it, and it "
                        "is refreshed with images as needed, pieces of background or sprites.")},
         .shows = {pMap}},
        {.iNumber = 9,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Now down to the details. First paint the background you need onto the map; here, "
                        "the whole background."),
                    "BitBlt pMap.hdc, 0, 0, pMap.Width, pMap.Height, pBackgrnd.hdc, 0, 0, vbSrcCopy",
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "The last parameter is the paint type, or paint mode: a plain copy with vbSrcCopy.")},
         .shows = {pBackgrnd, pMap},
         .draws = {kFreshBackground}},
        {.iNumber = 10,
         .blocks =
             {QT_TRANSLATE_NOOP(
                  "chomper::TutorSteps",
                  "Choose where the sprite goes, (10,10), and BitBlt the image's MASK there first."),
              "BitBlt pMap.hdc, 10, 10, pMask.Width, pMask.Height, pMask.hdc, 0, 0, vbSrcAnd",
              Lines({QT_TRANSLATE_NOOP(
                         "chomper::TutorSteps",
                         "1) Instead of using vbSrcCopy, we used vbSrcAnd as our paint type with our MASK"),
                     QT_TRANSLATE_NOOP(
                         "chomper::TutorSteps",
                         "2) The result is that the WHITE portions of our picture did NOT overwrite the "
                         "background!")})},
         .shows = {pMap, pMask},
         .draws = {Blt(pMap, 10, 10, SizeOf(pMask), pMask, 0, 0, SRCAND)},
         .bSkipsNext = true},
        {.iNumber = 12,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "Now BitBlt the actual image at the same coordinates, (10,10)."),
                    "BitBlt pMap.hdc, 10, 10, pNormal.Width, pNormal.Height, pNormal.hdc, 0, 0, "
                    "vbSrcPaint",
                    Lines(
                        {QT_TRANSLATE_NOOP(
                             "chomper::TutorSteps",
                             "1) This time, we used the paint type vbSrcPaint with our actual image."),
                         QT_TRANSLATE_NOOP(
                             "chomper::TutorSteps",
                             "2) The result is that the BLACK portions of our picture did NOT overwrite the "
                             "background!")})},
         .shows = {pMap, pNormal},
         .draws = {Blt(pMap, 10, 10, SizeOf(pNormal), pNormal, 0, 0, SRCPAINT)},
         .bSkipsNext = true},
        {.iNumber = 14,
         .blocks = {QT_TRANSLATE_NOOP(
             "chomper::TutorSteps",
             "The image now sits over the background without overwriting the part of the "
             "background that was to stay intact.")},
         .shows = {pMap}},
        {.iNumber = 15,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "To make a sprite seem to move across the map, remove its current image and paint a "
                        "new one at the new place."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "But how do we remove the sprite from the map?")},
         .shows = {pMap}},
        {.iNumber = 16,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "One way is to refresh the whole map, but that is too slow for larger maps and is "
                        "likely to make the map flicker."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Instead, replace that part of the map with a copy from the background: the part "
                        "highlighted in red below. The red highlight is only for this tutorial's display; "
                        "it is not something you draw.")},
         .shows = {pMap, pBackgrnd},
         .draws = {BoxOutline{pBackgrnd, 2, kRed, 9, 9, {11, 11, pNormal}}}},
        {.iNumber = 17,
         .blocks = {"BitBlt pMap.hdc, 10, 10, pNormal.Width, pNormal.Height, pBackgrnd.hdc, 10, 10, "
                    "vbSrcCopy",
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "... and the sprite is gone. Then paint the next image at the new place, again the "
                        "MASK with vbSrcAnd and then the image with vbSrcPaint: the illusion of movement."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps", "Piece of cake, right? Well...")},
         .shows = {pMap, pBackgrnd},
         .draws = {Blt(pMap, 10, 10, SizeOf(pNormal), pBackgrnd, 10, 10, SRCCOPY)}},
        {.iNumber = 18,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "The bad news: keeping track of all the images, and of which one to use when, is a "
                        "real chore."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "Why is it such a chore? Remember our hero sprite?")},
         .draws = {Blt(pBackgrnd, 0, 0, SizeOf(pMap), pMap, 0, 0, SRCCOPY)}},
        {.iNumber = 19,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Every sprite needs an image of each state of the character for its animation over "
                        "a background, and a mask for each image: the hero alone needs 16 images."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "One for each direction with the mouth closing and with it opening, and a mask for "
                        "each. Flipping them all in a paint program and keeping track of them in files is "
                        "a lot of work.")},
         .shows = {fraDummy}},
        {.iNumber = 20,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Worse still, when you change the hero's look, all of those images must be made "
                        "again."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps", "But there's some good news...")},
         .shows = {fraDummy, pFang}},
        {.iNumber = 21,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Before the good news: you now know what you need about images and how to paint "
                        "them over a background. How you make, store and handle images in code is your "
                        "choice."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Next come tips and tricks that make it much easier, given a little math.")}},
        {.iNumber = 22,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "Part 2: Creating/Generating/Manipulating your sprites."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Generating sprite images saves time in the long run and, done well, rules out a "
                        "sprite made wrong by accident. Back to our hero.")}},
        {.iNumber = 23,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "This time our hero does NOT have a black background yet. The background must be a "
                        "colour the picture does not contain; it has black but no white, so it is WHITE "
                        "(why comes later)."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Its picture box is pChomp(0), the first element of an array of picture boxes, each "
                        "element holding the next East-facing sprite of the animation."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps", "What exactly do I mean by that?")},
         .shows = {pChomp0}},
        {.iNumber = 24,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Every East-facing animation image of the hero is an element of the picture box "
                        "array. The game uses two, one with the mouth closing and one with it opening: "
                        "pChomp(0) and pChomp(1)."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "More animation images would simply be more elements.")},
         .shows = {pChomp0, pChomp1}},
        {.iNumber = 25,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Next, the other images are generated for each element, starting with pChomp(0). "
                        "How it is done is in the procedure \"CreateChomperFrames.\" in the included code."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Why the details are skipped comes soon; note that the other directions are made "
                        "WITHIN THE SAME PICTUREBOX.")},
         .runs = {{CreateChomperFrames, pChomp0}},
         .shows = {pChomp0}},
        {.iNumber = 26,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Next, \"CreateMasks\" runs on pChomp(0) and makes the masks as a second row WITHIN "
                        "THE SAME PICTUREBOX."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "The result holds every sprite we need: the images now have a BLACK background, and "
                        "the masks complement them exactly.")},
         .runs = {{CreateMasks, pChomp0}},
         .shows = {pChomp0}},
        {.iNumber = 27,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "A side note: \"CreateMasks\" takes the colour of the top-left pixel as the "
                        "background colour of the whole sheet, which lets it make the masks and black out "
                        "the images' backgrounds."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "That is why the first background was WHITE, a colour not in the image. GREEN or "
                        "BLUE or any other colour absent from the image would do as well.")},
         .shows = {pChomp0}},
        {.iNumber = 28,
         .blocks = {QT_TRANSLATE_NOOP(
             "chomper::TutorSteps",
             "The same is done for pChomp(1), which gives all 16 images of the hero that the game "
             "needs: 8 images and their 8 masks.")},
         .runs = {{CreateChomperFrames, pChomp1}, {CreateMasks, pChomp1}},
         .shows = {pChomp0, pChomp1}},
        {.iNumber = 29,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "The details of these functions are skipped because they are only ONE WAY of making "
                        "sprites: a sprite may need diagonal directions, or be a character seen from above "
                        "rather than a flat figure seen from the side."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "The work of generating differs from game to game and even from sprite to sprite, "
                        "as you will see next.")}},
        {.iNumber = 30,
         .blocks = {QT_TRANSLATE_NOOP(
             "chomper::TutorSteps",
             "The ghosts cannot use the same rotation, which would lay them on their side or turn "
             "them upside down. Their four direction images were drawn by hand in one bitmap in "
             "a paint program.")},
         .shows = {pGhosts0}},
        {.iNumber = 31,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "But doesn't our hero face four ghosts of different colours?"),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Yes, which leaves a choice: draw each coloured ghost by hand and place it on the "
                        "form, or generate them in code by loading each new pGhost(Index), copying the "
                        "picture of pGhost(0) and replacing its main colour with the new colour.")},
         .shows = {pGhosts0}},
        {.iNumber = 32,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps", "It is a dilemma."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Either draw them quickly in a paint program and put them on the form, or spend "
                        "longer writing generator code; after that, a change of their look means changing "
                        "pGhost(0) alone instead of all four.")},
         .shows = {pGhosts0}},
        {.iNumber = 33,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "There is no single right answer; each developer decides what is most practical."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "A ghost generator was written and has just run; see the procedure "
                                      "\"CreateNewGhost\".")},
         .runs = {{CreateNewGhost, pGhosts1, kCyan}},
         .shows = {pGhosts0, pGhosts1}},
        {.iNumber = 34,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "Notice that the ghosts have a YELLOW background instead of WHITE."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "The mask generator takes the top-left pixel of a sheet as the colour to BLACKEN "
                        "out, and the ghosts contain WHITE, so their background had to be a colour that is "
                        "not in the image.")},
         .shows = {pGhosts0, pGhosts1}},
        {.iNumber = 35,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "The mask generator now runs on each Ghost(Index) picture box.")},
         .runs = {{CreateMasks, pGhosts0}, {CreateMasks, pGhosts1}},
         .shows = {pGhosts0, pGhosts1}},
        {.iNumber = 36,
         .blocks =
             {QT_TRANSLATE_NOOP(
                  "chomper::TutorSteps",
                  "IMPORTANT: This is only ONE WAY of arranging sprites. The masks could have a picture "
                  "box of their own, or each direction could."),
              QT_TRANSLATE_NOOP(
                  "chomper::TutorSteps",
                  "Once you choose a system of arranging, storing and generating sprites, you must "
                  "know how to reach each sprite in it.")},
         .shows = {pChomp0, pChomp1, pGhosts0, pGhosts1}},
        {.iNumber = 37,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "This arrangement is already a little untidy, since it is not consistent."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "pChomp(0) and pChomp(1) are two images of the hero moving the same way, whereas "
                        "Ghost(0) and Ghost(1) are two different ghosts. No problem, as long as you keep it "
                        "straight.")},
         .shows = {pChomp0, pChomp1, pGhosts0, pGhosts1}},
        {.iNumber = 38,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Here is an overview of how this arrangement is tracked, which makes it easier to "
                        "copy the right image at the right time."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps", "Here's where the math comes into play...")}},
        {.iNumber = 39,
         .blocks =
             {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                "An Enum called Direction was set up with these elements:"),
              Lines(
                  {"Private Enum Direction", "East = 0", "West = 1", "South = 2", "North = 3", "End Enum"})}},
        {.iNumber = 40,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "Two constants were declared for the width and height of one sprite:"),
                    Lines({"Const W = 32", "Const H = 32"})}},
        {.iNumber = 41,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "To draw a sprite, name the sheet's picture box, the Direction the sprite faces "
                        "(here North) and the map coordinates (10,10), with this math:"),
                    Lines({Labelled("BitBlt pMap.hdc, 10, 10, W, H, pChomp(0).hdc, W * North, H, "
                                    "vbSrcAnd",
                                    QT_TRANSLATE_NOOP("chomper::TutorSteps", "(The MASK)")),
                           Labelled("BitBlt pMap.hdc, 10, 10, W, H, pChomp(0).hdc, W * North, 0, "
                                    "vbSrcPaint",
                                    QT_TRANSLATE_NOOP("chomper::TutorSteps", "(The Image)"))})},
         .shows = {pChomp0, pMap},
         .draws = SheetSprite(pChomp0, 10, 10, 96)},
        {.iNumber = 42,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "The same for Ghost #2 heading West at (20,20):"),
                    kGhostWestLines},
         .shows = {pGhosts1, pMap},
         .draws = SheetSprite(pGhosts1, 20, 20, 64)},
        {.iNumber = 43,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "There is much power and flexibility here, as long as you follow the math."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Here is an explanation for this arrangement, on the example of Ghost #2 heading "
                        "West.")},
         .shows = {pGhosts1, pMap}},
        {.iNumber = 44,
         .blocks = {kGhostWestLines,
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "A Direction value (East to North are 0 to 3) times the sprite width W = 32 gives "
                        "the x coordinate in the sheet's picture box; for West, 32 × 3 = 96. The MASK is "
                        "painted from y = H = 32, the sheet's second row, and the image from the same x "
                        "with y = 0, the top row. Got it?")},
         .shows = {pGhosts1, pMap}},
        {.iNumber = 45,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "Whew! Now if you didn't follow that entirely, DON'T WORRY!!"),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "What matters is the first section: painting an image over a background while "
                        "keeping the background around the sprite intact. The rest is only ONE WAY of "
                        "arranging and making sprites."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "Experience teaches best, so experiment and have fun!")}},
        {.iNumber = 46,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps", "Part 3: A few bonus tips and tricks."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Screen resolution differs between users. Take a simple approach like the game's, "
                        "or change the user's resolution and colour depth with system calls: ideal, but it "
                        "risks upsetting the display if your code is not robust.")}},
        {.iNumber = 47,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps", "Two other solutions..."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "One is StretchBlt, stretching or contracting images by ratios of the screen's "
                        "dimensions. Stretching makes images blocky.")},
         .shows = {pMap, pChomp0},
         .draws = StretchedHero(64)},
        {.iNumber = 48,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps", "Contracting makes images lose some clarity.")},
         .shows = {pMap, pChomp0},
         .draws = StretchedHero(24)},
        {.iNumber = 49,
         .blocks = {QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "The last solution, separate images for each screen resolution, gives the best "
                        "picture but is too much work for the gain, unless you are a big commercial game "
                        "company that lets users run at many resolutions."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "So a simple approach like the game's is best for now. Changing the screen "
                        "resolution to suit the program remains the ideal, but the riskiest without robust "
                        "code.")}},
        {.iNumber = 50,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "The sprites here are generated at run time, but they need not be."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "A separate program could generate all the images and masks into files that your "
                        "program loads into picture boxes or memory when it starts.")}},
        {.iNumber = 51,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps", "Timer Vs. Loops..."),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Animation must be timed so that it runs at the same speed on every machine. Timers "
                        "are far too clumsy for smooth game animation and are not recommended."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps",
                                      "Use a loop with the ways out you need instead: the game loop.")}},
        {.iNumber = 52,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps", "About the game-loop method:"),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "Do NOT slow the animation down with the Sleep system call, which wastes the "
                        "processor. Control the frames per second instead, which also makes changing the "
                        "game's speed easy; the game shows how.")}},
        {.iNumber = 53,
         .blocks =
             {QT_TRANSLATE_NOOP(
                  "chomper::TutorSteps",
                  "The AutoRedraw property: it was set TRUE everywhere earlier. The invisible picture "
                  "boxes that hold images need TRUE, but the form, or whatever serves as the canvas, "
                  "should be FALSE."),
              QT_TRANSLATE_NOOP(
                  "chomper::TutorSteps",
                  "That is faster and flickers less. It takes a little more work to keep the map's "
                  "image: repaint the map onto the form in the form's Paint event, as the game does.")}},
        {.iNumber = 54,
         .blocks = {QT_TRANSLATE_NOOP("chomper::TutorSteps", "That's it!"),
                    QT_TRANSLATE_NOOP(
                        "chomper::TutorSteps",
                        "I hope this tutorial was helpful and thorough. The game's logic was not covered, "
                        "but you can study the game included in this program for it."),
                    QT_TRANSLATE_NOOP("chomper::TutorSteps", "Please send me your feedback. Thanks!")}},
    };
}

}  // namespace

const std::vector<TutorStep>& TutorSteps()
{
    static const std::vector<TutorStep> steps = BuildSteps();
    return steps;
}

const TutorStep* FindTutorStep(int16_t iNumber)
{
    const auto& steps = TutorSteps();
    auto found = std::find_if(
        steps.begin(), steps.end(), [iNumber](const TutorStep& step) { return step.iNumber == iNumber; });
    return found == steps.end() ? nullptr : &*found;
}

std::string StepText(const TutorStep& step)
{
    std::string text;
    for (const std::string& block : step.blocks) {
        if (!text.empty())
            text += "\r\n\r\n";
        text += block;
    }
    return text;
}

}  // namespace chomper
