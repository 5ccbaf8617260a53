#pragma once
// CIELAB and the CIEDE2000 colour difference, for checks of how far apart two colours look.

#include "tests/art/PictureTestHelpers.h"

namespace chomper::art::testing {

struct Lab {
    double L;
    double a;
    double b;
};

// An sRGB colour (0xRRGGBB) in CIELAB under the D65 white point.
Lab ToLab(Rgb colour);
double DeltaE2000(const Lab& first, const Lab& second);
double DeltaE2000(Rgb first, Rgb second);
// Rec. 601 luma, 0 (black) to 1 (white).
double Brightness(Rgb colour);

}  // namespace chomper::art::testing
