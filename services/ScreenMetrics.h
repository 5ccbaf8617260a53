#pragma once
// Screen metrics in twips (1440 to the logical inch), the unit the windows' layouts are given in.

#include <QRect>
#include <cstdint>

class QWidget;

namespace chomper {

// Of the screen the widget is on (the primary one when null), logical pixels.
int32_t ScreenWidthTwips(const QWidget* widget);
int32_t ScreenHeightTwips(const QWidget* widget);
double TwipsPerPixelX(const QWidget* widget);
double TwipsPerPixelY(const QWidget* widget);
int32_t PixelsToTwipsX(const QWidget* widget, double pixels);
int32_t PixelsToTwipsY(const QWidget* widget, double pixels);

// A rectangle given in twips, in the widget's logical pixels, each side rounded to the nearest.
QRect TwipsRect(const QWidget* widget, int left, int top, int width, int height);

}  // namespace chomper
