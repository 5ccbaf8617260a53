#include "tests/graphics/TextPicture.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace chomper::test {
namespace {

constexpr std::array<std::pair<char, COLORREF>, 10> kPalette{{
    {'k', kBlack},
    {'w', kWhite},
    {'r', kRed},
    {'y', kYellow},
    {'b', kBlue},
    {'g', kGreen},
    {'c', kCyan},
    {'m', kMagenta},
    {'e', 0x808080},
    {'o', 0x0080FF},
}};

}  // namespace

COLORREF ColorOf(char c)
{
    for (const auto& [name, color] : kPalette) {
        if (name == c) {
            return color;
        }
    }
    throw std::invalid_argument(std::string("no colour for '") + c + "'");
}

Surface Picture(std::initializer_list<const char*> rows)
{
    const int32_t height = static_cast<int32_t>(rows.size());
    const int32_t width = height == 0 ? 0 : static_cast<int32_t>(std::string(*rows.begin()).size());
    Surface surface(width, height);
    int32_t y = 0;
    for (const char* row : rows) {
        const std::string line(row);
        if (static_cast<int32_t>(line.size()) != width) {
            throw std::invalid_argument("rows of unequal width");
        }
        for (int32_t x = 0; x < width; ++x) {
            surface.SetPixel(x, y, ColorOf(line[static_cast<size_t>(x)]));
        }
        ++y;
    }
    return surface;
}

std::string Text(const Surface& surface)
{
    std::string text;
    for (int32_t y = 0; y < surface.Height(); ++y) {
        if (y > 0) {
            text += '\n';
        }
        for (int32_t x = 0; x < surface.Width(); ++x) {
            char c = '?';
            for (const auto& [name, color] : kPalette) {
                if (color == surface.GetPixel(x, y)) {
                    c = name;
                }
            }
            text += c;
        }
    }
    return text;
}

std::string Text(std::initializer_list<const char*> rows) { return Text(Picture(rows)); }

void Draw(Surface& onto, int32_t x, int32_t y, std::initializer_list<const char*> rows)
{
    const Surface picture = Picture(rows);
    BitBlt(onto, x, y, picture.Width(), picture.Height(), picture, 0, 0, SRCCOPY);
}

Surface Block(const Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h)
{
    Surface block(w, h);
    BitBlt(block, 0, 0, w, h, surface, x, y, SRCCOPY);
    return block;
}

}  // namespace chomper::test
