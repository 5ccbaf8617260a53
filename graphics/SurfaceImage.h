#pragma once
// Where surfaces meet QImage: decoding the built-in art, presenting on screen, writing PNG files.

#include <QImage>
#include <QString>

#include "graphics/Surface.h"

namespace chomper {

Surface SurfaceFromImage(const QImage& image);
// An empty surface when the data does not decode.
Surface SurfaceFromXpm(const char* const* xpm);
// RGB32 image of the same size and colours.
QImage ImageFromSurface(const Surface& surface);
// The RGB32 pixel of a colour: red and blue swapped, opaque; plain bit operations so that loops
// over whole lines vectorise.
inline QRgb RgbFromColor(COLORREF color)
{
    return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
}
bool SavePng(const Surface& surface, const QString& path);

}  // namespace chomper
