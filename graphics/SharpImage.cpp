#include "graphics/SharpImage.h"

#include <algorithm>
#include <cmath>

#include "graphics/SurfaceImage.h"

namespace chomper {
namespace {

// Ratios this close to a whole number are that number: screens report 1.5 as 1.4999999.
constexpr double kRatioTolerance = 1e-6;

int32_t WholeMultipleAbove(double ratio)
{
    return std::max(1, static_cast<int32_t>(std::ceil(ratio - kRatioTolerance)));
}

bool IsWhole(double ratio) { return std::abs(ratio - std::round(ratio)) < kRatioTolerance && ratio >= 1; }

// Red and blue, and green, blended in place: (a * (256 - w) + b * w) / 256 per channel.
COLORREF Blend(COLORREF a, COLORREF b, uint32_t w)
{
    const uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu;
    const uint32_t g = (((a & 0x00FF00u) * (256 - w) + (b & 0x00FF00u) * w + 0x008000u) >> 8) & 0x00FF00u;
    return rb | g;
}

// The shown pixel of a surface's pixel, by the surface's pixel order.
struct ShownColor {
    static QRgb Of(COLORREF color) { return RgbFromColor(color); }
};
struct ShownWindowPixel {
    static QRgb Of(COLORREF pixel) { return 0xFF000000u | pixel; }
};

}  // namespace

int32_t SharpImage::DeviceLength(int32_t logical, double ratio)
{
    return static_cast<int32_t>(std::ceil(logical * ratio - kRatioTolerance));
}

std::vector<SharpImage::Tap> SharpImage::Taps(int32_t logical, double ratio)
{
    const int32_t device = DeviceLength(logical, ratio);
    std::vector<Tap> taps(static_cast<std::size_t>(std::max(device, 0)));
    const int32_t k = WholeMultipleAbove(ratio);
    const int32_t repeated = logical * k;
    for (int32_t d = 0; d < device; ++d) {
        if (IsWhole(ratio)) {
            const int32_t source = d / k;
            taps[static_cast<std::size_t>(d)] = {source, source, 0};
            continue;
        }
        // The device pixel's centre on the picture repeated k times, between two of its pixel centres.
        const double u = (d + 0.5) * k / ratio - 0.5;
        const double below = std::floor(u);
        const auto j0 = static_cast<int32_t>(std::clamp(below, 0.0, static_cast<double>(repeated - 1)));
        const auto j1 = static_cast<int32_t>(std::clamp(below + 1, 0.0, static_cast<double>(repeated - 1)));
        const auto weight = static_cast<uint32_t>(std::lround((u - below) * 256));
        taps[static_cast<std::size_t>(d)] = {j0 / k, j1 / k, j0 / k == j1 / k ? 0u : std::min(weight, 256u)};
    }
    return taps;
}

void SharpImage::Update(const Surface& surface, double ratio, std::span<const QRect> drawn)
{
    if (ratio <= 0)
        ratio = 1;
    const int32_t width = surface.Width();
    const int32_t height = surface.Height();
    if (width != logicalWidth || height != logicalHeight || ratio != imageRatio) {
        logicalWidth = width;
        logicalHeight = height;
        imageRatio = ratio;
        bWholeRatio = IsWhole(ratio);
        columns = Taps(width, ratio);
        rows = Taps(height, ratio);
        bShared = order == PixelOrder::Window && bWholeRatio && std::round(ratio) == 1;
        if (bShared) {
            image = QImage();
        } else {
            image =
                QImage(static_cast<int>(columns.size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            Convert(surface, 0, 0, image.width(), image.height());
            return;
        }
    }
    if (bShared) {
        // Wrapped afresh when the surface's pixels have moved; the image never writes to them.
        const auto* pixels = reinterpret_cast<const uchar*>(surface.Pixels());
        if (image.constBits() != pixels)
            image = QImage(
                pixels, width, height, width * static_cast<int>(sizeof(COLORREF)), QImage::Format_RGB32);
        return;
    }
    // At a fractional ratio one logical pixel more on every side: a blended device pixel at the
    // edge shows its neighbour too. Overlaps are converted once.
    const int32_t margin = bWholeRatio ? 0 : 1;
    const auto lower = [ratio, margin](int32_t logical) {
        return static_cast<int>(std::floor((logical - margin) * ratio));
    };
    const auto upper = [ratio, margin](int32_t logical) {
        return static_cast<int>(std::ceil((logical + margin) * ratio));
    };
    QRegion device;
    for (const QRect& area : drawn)
        device += QRect(QPoint(lower(area.left()), lower(area.top())),
                        QPoint(upper(area.left() + area.width()) - 1, upper(area.top() + area.height()) - 1));
    for (const QRect& area : device& image.rect())
        Convert(surface, area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

void SharpImage::Convert(const Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    if (x0 >= x1 || y0 >= y1)
        return;
    if (order == PixelOrder::Window)
        ConvertAs<ShownWindowPixel>(surface, x0, y0, x1, y1);
    else
        ConvertAs<ShownColor>(surface, x0, y0, x1, y1);
}

template <typename Shown>
void SharpImage::ConvertAs(const Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    const COLORREF* pixels = surface.Pixels();
    const auto line = [&](int32_t row) { return pixels + static_cast<std::ptrdiff_t>(row) * logicalWidth; };
    uchar* bits = image.bits();
    const auto bytesPerLine = static_cast<std::ptrdiff_t>(image.bytesPerLine());
    const auto out = [&](int32_t y) { return reinterpret_cast<QRgb*>(bits + y * bytesPerLine) + x0; };
    const Tap* const tap = columns.data() + x0;
    const auto count = static_cast<std::size_t>(x1 - x0);
    if (bWholeRatio && WholeMultipleAbove(imageRatio) == 1) {
        // One device pixel a logical one: a straight line of pixels, which vectorises.
        for (int32_t y = y0; y < y1; ++y) {
            const COLORREF* from = line(y) + x0;
            QRgb* to = out(y);
            for (std::size_t x = 0; x < count; ++x)
                to[x] = Shown::Of(from[x]);
        }
        return;
    }
    if (bWholeRatio) {
        for (int32_t y = y0; y < y1; ++y) {
            const COLORREF* from = line(rows[static_cast<std::size_t>(y)].first);
            QRgb* to = out(y);
            for (std::size_t x = 0; x < count; ++x)
                to[x] = Shown::Of(from[tap[x].first]);
        }
        return;
    }
    // Each logical line scaled across once, then the device lines blended from two of them.
    const int32_t firstRow = rows[static_cast<std::size_t>(y0)].first;
    const int32_t lastRow = rows[static_cast<std::size_t>(y1 - 1)].second;
    across.resize(count * static_cast<std::size_t>(lastRow - firstRow + 1));
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        const COLORREF* from = line(row);
        COLORREF* to = across.data() + count * static_cast<std::size_t>(row - firstRow);
        for (std::size_t x = 0; x < count; ++x)
            to[x] = Blend(from[tap[x].first], from[tap[x].second], tap[x].weight);
    }
    for (int32_t y = y0; y < y1; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        const COLORREF* upper = across.data() + count * static_cast<std::size_t>(row.first - firstRow);
        const COLORREF* lower = across.data() + count * static_cast<std::size_t>(row.second - firstRow);
        QRgb* to = out(y);
        for (std::size_t x = 0; x < count; ++x)
            to[x] = Shown::Of(Blend(upper[x], lower[x], row.weight));
    }
}

}  // namespace chomper
