#pragma once
// Decoding the built-in pictures for the tests, and the few picture operations the checks need.

#include <QImage>

#include <string_view>

namespace chomper::art::testing {

// 0xRRGGBB, as the XPM palette writes it.
using Rgb = unsigned int;
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kBlue = 0x0000FF;
inline constexpr Rgb kYellow = 0xFFFF00;
inline constexpr Rgb kMagenta = 0xFF00FF;

// The picture decoded as the graphics layer decodes it; a null image when the name is unknown.
QImage Decode(std::string_view name);
Rgb At(const QImage& image, int x, int y);
// Key-colour pixels of the 32 x 32 cell at x0 that cannot be reached from the cell's edge
// through key-colour pixels, i.e. key colour inside the sprite.
int EnclosedKeyPixels(const QImage& image, int x0, Rgb key);
// Every pixel of colour `from` painted `to`.
QImage Recoloured(const QImage& image, Rgb from, Rgb to);
// Black where the pixel differs from `key`, white where it has it.
QImage MaskOf(const QImage& image, Rgb key);

}  // namespace chomper::art::testing
