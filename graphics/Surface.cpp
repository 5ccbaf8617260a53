#include "graphics/Surface.h"

#include <algorithm>

namespace chomper {

Surface::Surface(int32_t width, int32_t height, COLORREF fill)
    : lWidth(std::max(width, 0)),
      lHeight(std::max(height, 0)),
      pixels(static_cast<size_t>(lWidth) * static_cast<size_t>(lHeight), fill)
{}

void Surface::SetWidth(int32_t width) { SetSize(width, lHeight); }

void Surface::SetHeight(int32_t height) { SetSize(lWidth, height); }

void Surface::SetSize(int32_t width, int32_t height)
{
    Surface resized(width, height, kWhite);
    const int32_t keptWidth = std::min(lWidth, resized.lWidth);
    const int32_t keptHeight = std::min(lHeight, resized.lHeight);
    for (int32_t y = 0; y < keptHeight; ++y) {
        const COLORREF* from = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(lWidth);
        std::copy(from,
                  from + keptWidth,
                  resized.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(resized.lWidth));
    }
    *this = std::move(resized);
}

void Surface::Fill(COLORREF color) { std::fill(pixels.begin(), pixels.end(), color); }

}  // namespace chomper
