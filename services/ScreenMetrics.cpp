#include "services/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace chomper {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPixelAt96Dpi = 15.0;

const QScreen* ScreenOf(const QWidget* widget)
{
    if (widget != nullptr && widget->screen() != nullptr)
        return widget->screen();
    return QGuiApplication::primaryScreen();
}

double TwipsPerPixel(qreal dpi) { return dpi > 0 ? kTwipsPerInch / dpi : kTwipsPerPixelAt96Dpi; }

int32_t RoundTwips(double twips) { return static_cast<int32_t>(std::lround(twips)); }

}  // namespace

double TwipsPerPixelX(const QWidget* widget)
{
    const QScreen* screen = ScreenOf(widget);
    return TwipsPerPixel(screen != nullptr ? screen->logicalDotsPerInchX() : 0);
}

double TwipsPerPixelY(const QWidget* widget)
{
    const QScreen* screen = ScreenOf(widget);
    return TwipsPerPixel(screen != nullptr ? screen->logicalDotsPerInchY() : 0);
}

int32_t ScreenWidthTwips(const QWidget* widget)
{
    const QScreen* screen = ScreenOf(widget);
    return screen != nullptr ? PixelsToTwipsX(widget, screen->geometry().width()) : 0;
}

int32_t ScreenHeightTwips(const QWidget* widget)
{
    const QScreen* screen = ScreenOf(widget);
    return screen != nullptr ? PixelsToTwipsY(widget, screen->geometry().height()) : 0;
}

int32_t PixelsToTwipsX(const QWidget* widget, double pixels)
{
    return RoundTwips(pixels * TwipsPerPixelX(widget));
}

int32_t PixelsToTwipsY(const QWidget* widget, double pixels)
{
    return RoundTwips(pixels * TwipsPerPixelY(widget));
}

QRect TwipsRect(const QWidget* widget, int left, int top, int width, int height)
{
    const double x = TwipsPerPixelX(widget);
    const double y = TwipsPerPixelY(widget);
    const auto px = [](double twips, double perPixel) {
        return static_cast<int>(std::lround(twips / perPixel));
    };
    return QRect(px(left, x), px(top, y), px(width, x), px(height, y));
}

}  // namespace chomper
