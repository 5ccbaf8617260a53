#include "graphics/SharpImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphics/SurfaceImage.h"
#include "graphics/WindowOrder.h"
#include "tests/graphics/TextPicture.h"

namespace chomper {
namespace {

using test::Picture;

QRgb Shown(const SharpImage& sharp, int x, int y) { return sharp.Image().pixel(x, y) | 0xFF000000u; }

TEST(SharpImage, WholeRatiosRepeatEveryPixelExactly)
{
    const Surface art = Picture({"rgbc", "kwym", "eoke"});
    for (const int ratio : {1, 2, 3}) {
        SCOPED_TRACE(ratio);
        SharpImage sharp;
        sharp.Update(art, ratio, QRect());
        ASSERT_EQ(sharp.Image().size(), QSize(4 * ratio, 3 * ratio));
        EXPECT_EQ(sharp.Image().devicePixelRatio(), ratio);
        for (int y = 0; y < sharp.Image().height(); ++y)
            for (int x = 0; x < sharp.Image().width(); ++x)
                ASSERT_EQ(Shown(sharp, x, y), RgbFromColor(art.GetPixel(x / ratio, y / ratio)))
                    << x << ", " << y;
    }
}

// Every device pixel that lies wholly inside one art pixel shows it exactly; one that straddles an
// edge is a blend of the art pixels it covers, never a colour from further away.
TEST(SharpImage, FractionalRatiosBlendOnlyAcrossTheEdgesOfArtPixels)
{
    const Surface art = Picture({"rgbcw", "kwymk", "eokeb", "wkwkg"});
    for (const double ratio : {1.25, 1.5, 1.75, 2.5}) {
        SCOPED_TRACE(ratio);
        SharpImage sharp;
        sharp.Update(art, ratio, QRect());
        ASSERT_EQ(sharp.Image().size(),
                  QSize(static_cast<int>(std::ceil(5 * ratio)), static_cast<int>(std::ceil(4 * ratio))));
        for (int y = 0; y < sharp.Image().height(); ++y) {
            for (int x = 0; x < sharp.Image().width(); ++x) {
                SCOPED_TRACE(testing::Message() << "device pixel " << x << ", " << y);
                // The art pixels under the device pixel's span.
                const int left = static_cast<int>(std::floor(x / ratio));
                const int right = std::min(4, static_cast<int>(std::ceil((x + 1) / ratio)) - 1);
                const int top = static_cast<int>(std::floor(y / ratio));
                const int bottom = std::min(3, static_cast<int>(std::ceil((y + 1) / ratio)) - 1);
                const QRgb shown = Shown(sharp, x, y);
                if (left == right && top == bottom) {
                    ASSERT_EQ(shown, RgbFromColor(art.GetPixel(left, top)));
                    continue;
                }
                for (const int shift : {16, 8, 0}) {
                    const auto channel = [shift](QRgb rgb) {
                        return static_cast<int>((rgb >> shift) & 0xFF);
                    };
                    int low = 255;
                    int high = 0;
                    for (int ay = top; ay <= bottom; ++ay)
                        for (int ax = left; ax <= right; ++ax) {
                            low = std::min(low, channel(RgbFromColor(art.GetPixel(ax, ay))));
                            high = std::max(high, channel(RgbFromColor(art.GetPixel(ax, ay))));
                        }
                    ASSERT_GE(channel(shown), low);
                    ASSERT_LE(channel(shown), high);
                }
            }
        }
    }
}

TEST(SharpImage, OneAndAHalfRepeatsTwiceThenHalvesTheStraddlingPixel)
{
    // Black, white repeated to k k w w, then three device pixels sampled at their centres.
    SharpImage sharp;
    sharp.Update(Picture({"kw"}), 1.5, QRect());
    ASSERT_EQ(sharp.Image().size(), QSize(3, 2));
    EXPECT_EQ(Shown(sharp, 0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Shown(sharp, 1, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(Shown(sharp, 2, 0), qRgb(255, 255, 255));
    EXPECT_EQ(Shown(sharp, 1, 1), qRgb(0x80, 0x80, 0x80));
}

TEST(SharpImage, UpdatesOnlyTheAreaDrawnUntilSizeOrRatioChanges)
{
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Surface client(40, 30, kBlue);
        SharpImage sharp;
        sharp.Update(client, ratio, QRect());
        for (int y = 10; y < 14; ++y)
            for (int x = 20; x < 26; ++x)
                client.SetPixel(x, y, kYellow);
        client.SetPixel(2, 2, kRed);  // drawn but not presented
        sharp.Update(client, ratio, QRect(20, 10, 6, 4));

        SharpImage fresh;
        fresh.Update(client, ratio, QRect());
        for (int y = 0; y < fresh.Image().height(); ++y)
            for (int x = 0; x < fresh.Image().width(); ++x) {
                const bool bNearArea = x >= 19 * ratio && x < 27 * ratio && y >= 9 * ratio && y < 15 * ratio;
                if (bNearArea) {
                    ASSERT_EQ(Shown(sharp, x, y), Shown(fresh, x, y)) << x << ", " << y;
                }
            }
        EXPECT_EQ(Shown(sharp, static_cast<int>(2 * ratio), static_cast<int>(2 * ratio)),
                  RgbFromColor(kBlue));

        // A new size converts everything again, whatever the area.
        client.SetSize(41, 30);
        sharp.Update(client, ratio, QRect());
        EXPECT_EQ(Shown(sharp, static_cast<int>(2 * ratio), static_cast<int>(2 * ratio)), RgbFromColor(kRed));
        EXPECT_EQ(sharp.Image().width(), SharpImage::DeviceLength(41, ratio));
        // So does a new ratio.
        client.SetPixel(3, 3, kRed);
        sharp.Update(client, ratio + 0.25, QRect());
        EXPECT_EQ(sharp.Image().devicePixelRatio(), ratio + 0.25);
        EXPECT_EQ(
            Shown(sharp, static_cast<int>(3.5 * (ratio + 0.25)), static_cast<int>(3.5 * (ratio + 0.25))),
            RgbFromColor(kRed));
    }
}

// A surface in window order shows the same device pixels as its colours do, fresh and after a
// change; at scale 1 the image is the surface's own pixels, with nothing copied.
TEST(SharpImage, SurfaceInWindowOrderLooksTheSameAndIsSharedAtScaleOne)
{
    Surface colours = Picture({"rgbcw", "kwymk", "eokeb"});
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Surface window = InWindowOrder(colours);
        SharpImage asColours;
        SharpImage asWindow(PixelOrder::Window);
        asWindow.Update(window, ratio, QRect());
        window.SetPixel(1, 1, RgbFromColor(kMagenta));
        asWindow.Update(window, ratio, QRect(1, 1, 1, 1));
        Surface changed = colours;
        changed.SetPixel(1, 1, kMagenta);
        asColours.Update(changed, ratio, QRect());
        ASSERT_EQ(asWindow.Image().size(), asColours.Image().size());
        for (int y = 0; y < asColours.Image().height(); ++y)
            for (int x = 0; x < asColours.Image().width(); ++x)
                ASSERT_EQ(asWindow.Image().pixel(x, y), asColours.Image().pixel(x, y)) << x << ", " << y;
        EXPECT_EQ(asWindow.Image().constBits() == reinterpret_cast<const uchar*>(window.Pixels()),
                  ratio == 1.0);
    }
}

}  // namespace
}  // namespace chomper
