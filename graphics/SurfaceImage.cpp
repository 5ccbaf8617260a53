#include "graphics/SurfaceImage.h"

namespace chomper {
namespace {

// QImage's RGB32 is 0xffRRGGBB; a COLORREF is 0x00BBGGRR.
COLORREF ColorFromRgb(QRgb rgb)
{
    return static_cast<COLORREF>(qRed(rgb)) | static_cast<COLORREF>(qGreen(rgb)) << 8
           | static_cast<COLORREF>(qBlue(rgb)) << 16;
}

}  // namespace

Surface SurfaceFromImage(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(rgb.width(), rgb.height());
    COLORREF* to = surface.Pixels();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            *to++ = ColorFromRgb(line[x]);
        }
    }
    return surface;
}

Surface SurfaceFromXpm(const char* const* xpm)
{
    if (xpm == nullptr) {
        return {};
    }
    return SurfaceFromImage(QImage(xpm));
}

QImage ImageFromSurface(const Surface& surface)
{
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    const COLORREF* from = surface.Pixels();
    uchar* bits = image.bits();
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y, from += width) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * image.bytesPerLine());
        for (int x = 0; x < width; ++x) {
            line[x] = RgbFromColor(from[x]);
        }
    }
    return image;
}

bool SavePng(const Surface& surface, const QString& path)
{
    return ImageFromSurface(surface).save(path, "PNG");
}

}  // namespace chomper
