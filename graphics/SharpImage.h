#pragma once
// A surface as a screen of any scale shows it: device pixels for a ratio of device to logical
// pixels. Whole ratios repeat every pixel exactly; fractional ones repeat it to the next whole
// multiple and scale that down smoothly to the exact size, so that no art pixel is dropped or
// doubled unevenly. One image, brought up to date only where the surface has changed; a surface
// already in the window system's pixel order is shown at scale 1 as it is, without a copy.

#include <QImage>
#include <QRegion>
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/Surface.h"

namespace chomper {

// How the surface's pixels are ordered: COLORREFs, or the window system's RGB32 (WindowOrder.h).
enum class PixelOrder { Color, Window };

class SharpImage {
public:
    explicit SharpImage(PixelOrder pixelOrder = PixelOrder::Color) : order(pixelOrder) {}

    // Brings the device pixels that show what was drawn (logical pixels of the surface) up to
    // date; the whole image when the surface's size or the ratio has changed since the last update.
    void Update(const Surface& surface, double ratio, std::span<const QRect> drawn);
    void Update(const Surface& surface, double ratio, const QRegion& drawn)
    {
        Update(surface, ratio, std::span<const QRect>(drawn.begin(), drawn.end()));
    }

    // RGB32, with the ratio as its device pixel ratio; empty before the first update. A surface in
    // window order at scale 1 is this image: it shows what is drawn on it until the next update.
    const QImage& Image() const { return image; }

    // Device pixels for a length of logical ones: the last device pixel may show part of one.
    static int32_t DeviceLength(int32_t logical, double ratio);

private:
    // Where one device column (or row) samples the repeated picture: the two neighbouring
    // logical pixels and the second one's share in 256ths.
    struct Tap {
        int32_t first;
        int32_t second;
        uint32_t weight;
    };
    static std::vector<Tap> Taps(int32_t logical, double ratio);
    void Convert(const Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    template <typename Shown>
    void ConvertAs(const Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

    PixelOrder order;
    bool bShared = false;  // the image is the surface's own pixels
    QImage image;
    double imageRatio = 0;
    int32_t logicalWidth = -1;
    int32_t logicalHeight = -1;
    bool bWholeRatio = true;
    std::vector<Tap> columns;
    std::vector<Tap> rows;
    std::vector<COLORREF> across;  // logical lines scaled to device width, while converting
};

}  // namespace chomper
