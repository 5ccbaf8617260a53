#include "tests/art/PictureTestHelpers.h"

#include "art/ArtCatalog.h"

#include <utility>
#include <vector>

namespace chomper::art::testing {

QImage Decode(std::string_view name)
{
    const char* const* xpm = Xpm(name);
    return xpm == nullptr ? QImage() : QImage(xpm).convertToFormat(QImage::Format_ARGB32);
}

Rgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

int EnclosedKeyPixels(const QImage& image, int x0, Rgb key)
{
    constexpr int kCell = 32;
    std::vector<bool> reached(kCell * kCell, false);
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kCell || y >= kCell || reached[y * kCell + x]
            || At(image, x0 + x, y) != key)
            return;
        reached[y * kCell + x] = true;
        todo.emplace_back(x, y);
    };
    for (int i = 0; i < kCell; ++i) {
        visit(i, 0);
        visit(i, kCell - 1);
        visit(0, i);
        visit(kCell - 1, i);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
    int enclosed = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if (At(image, x0 + x, y) == key && !reached[y * kCell + x])
                ++enclosed;
    return enclosed;
}

QImage Recoloured(const QImage& image, Rgb from, Rgb to)
{
    QImage result = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == from)
                result.setPixel(x, y, 0xFF000000u | to);
    return result;
}

QImage MaskOf(const QImage& image, Rgb key)
{
    QImage mask = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, 0xFF000000u | (At(image, x, y) == key ? kWhite : kBlack));
    return mask;
}

}  // namespace chomper::art::testing
