#include "services/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace chomper {
namespace {

TEST(ScreenMetrics, TwipsFollowTheScreensLogicalDpi)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const double expected = 1440.0 / screen->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(nullptr), expected);
    EXPECT_DOUBLE_EQ(TwipsPerPixelY(nullptr), 1440.0 / screen->logicalDotsPerInchY());
    EXPECT_EQ(ScreenWidthTwips(nullptr), std::lround(screen->geometry().width() * expected));
    EXPECT_EQ(PixelsToTwipsX(nullptr, 768), std::lround(768 * expected));
    QWidget window;
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(&window), expected);
    EXPECT_EQ(ScreenHeightTwips(&window), PixelsToTwipsY(&window, screen->geometry().height()));
}

}  // namespace
}  // namespace chomper
