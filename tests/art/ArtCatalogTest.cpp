#include "tests/art/PictureTestHelpers.h"

#include "art/ArtCatalog.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace chomper::art::testing {
namespace {

struct Size {
    std::string_view name;
    int width;
    int height;
};

std::vector<Size> ExpectedSizes()
{
    std::vector<Size> sizes = {
        {"pChomp0", 32, 32},
        {"pChomp1", 32, 32},
        {"pGhost0", 128, 32},
        {"pGhostScared", 128, 32},
        {"pWallTiles", 160, 32},
        {"pPellet", 32, 32},
        {"pPowerUp", 32, 32},
        {"pBlank", 32, 32},
        {"pFang0", 32, 32},
        {"pFang1", 32, 32},
        {"pChompSub0", 32, 32},
        {"pChompSub1", 32, 32},
        {"pGhostSub0", 128, 32},
        {"pGhostSub1", 128, 32},
        {"pGhostSub2", 128, 32},
        {"pGhostSub3", 128, 32},
        {"pPelletSub", 32, 32},
        {"pPowerUpSub", 32, 32},
        {"Icon16", 16, 16},
        {"Icon22", 22, 22},
        {"Icon", 32, 32},
        {"Icon48", 48, 48},
        {"Icon64", 64, 64},
        {"Icon128", 128, 128},
        {"frmTutor/pNormal", 32, 32},
        {"frmTutor/pMask", 32, 32},
        {"frmTutor/pFang", 32, 32},
        {"frmTutor/pBackgrnd", 64, 84},
        {"frmTutor/pChomp0", 32, 32},
    };
    static const std::vector<std::string> dummies = [] {
        std::vector<std::string> names;
        for (int i = 0; i < 16; ++i)
            names.push_back("frmTutor/picDummy" + std::to_string(i));
        return names;
    }();
    for (const std::string& name : dummies)
        sizes.push_back({name, 32, 32});
    return sizes;
}

// Every picture decodes opaque, for the raster copies, except the icon, which a desktop draws
// on its own ground.
TEST(ArtCatalog, EveryPictureDecodesWithItsSizeAndOpaqueButTheIcon)
{
    for (const Size& expected : ExpectedSizes()) {
        SCOPED_TRACE(std::string(expected.name));
        const QImage image = Decode(expected.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), expected.width);
        EXPECT_EQ(image.height(), expected.height);
        int translucent = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 255)
                    ++translucent;
        if (expected.name.starts_with("Icon")) {
            EXPECT_GT(translucent, 0);
        } else {
            EXPECT_EQ(translucent, 0);
        }
    }
}

TEST(ArtCatalog, NamesListEveryPictureOnce)
{
    std::vector<std::string_view> expected;
    for (const Size& size : ExpectedSizes())
        expected.push_back(size.name);
    std::vector<std::string_view> listed = Names();
    std::sort(expected.begin(), expected.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
    for (std::string_view name : Names())
        EXPECT_NE(Xpm(name), nullptr) << name;
}

TEST(ArtCatalog, UnknownNamesHaveNoPicture)
{
    for (std::string_view name : {"",
                                  "pWall",
                                  "pMap",
                                  "pGhost1",
                                  "pchomp0",
                                  "frmTutor/pGhosts0",
                                  "frmTutor/picDummy16",
                                  "pChomp0.xpm"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(Xpm(name), nullptr);
    }
}

}  // namespace
}  // namespace chomper::art::testing
