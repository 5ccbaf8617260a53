#include "graphics/SurfaceImage.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/graphics/TextPicture.h"

namespace chomper {
namespace {

using test::Picture;
using test::Text;

TEST(SurfaceImage, XpmDecodesToExactColours)
{
    static const char* const xpm[] = {
        "3 2 4 1",
        "  c #FFFF00",  // RGB yellow
        "r c #FF0000",
        ". c #0000FF",
        "k c black",
        "r .",
        "k  ",
    };
    // #FF0000 in XPM is red, the COLORREF 0x0000FF; #0000FF is blue, 0xFF0000.
    EXPECT_EQ(Text(SurfaceFromXpm(xpm)), Text({"ryb", "kyy"}));
}

TEST(SurfaceImage, DataThatDoesNotDecodeGivesAnEmptySurface)
{
    static const char* const broken[] = {"not an xpm"};
    EXPECT_EQ(SurfaceFromXpm(broken).Width(), 0);
    EXPECT_EQ(SurfaceFromXpm(nullptr).Height(), 0);
}

TEST(SurfaceImage, ImageAndPngKeepEveryColour)
{
    Surface s = Picture({"rgbk", "cmyw"});
    s.SetPixel(3, 1, 0x123456);
    const QImage image = ImageFromSurface(s);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(3, 1), qRgb(0x56, 0x34, 0x12));
    EXPECT_EQ(SurfaceFromImage(image), s);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("s.png");
    ASSERT_TRUE(SavePng(s, path));
    EXPECT_EQ(SurfaceFromImage(QImage(path)), s);
    EXPECT_FALSE(SavePng(s, dir.filePath("missing/folder/s.png")));
}

}  // namespace
}  // namespace chomper
