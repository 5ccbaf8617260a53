#pragma once
// The pictures of one tutorial window, as designed.

#include <array>
#include <vector>

#include "graphics/Surface.h"

namespace chomper {

struct TutorialPictures {
    Surface pNormal;                // 32 x 32, the hero facing East on black
    Surface pMask;                  // 32 x 32, its mask
    Surface pFang;                  // 32 x 32, the evil hero on black
    Surface pBackgrnd;              // 64 x 84, texture over a white strip lettered "Backgrnd"
    Surface pMap;                   // 64 x 84, white: the canvas
    std::array<Surface, 2> pChomp;  // 32 x 32 each, on white
    std::vector<Surface> pGhosts;   // element 0: 128 x 32 ghost sheet on yellow
    std::array<Surface, 16> picDummy;

    static TutorialPictures Load();
};

}  // namespace chomper
