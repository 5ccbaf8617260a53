#pragma once
// A picture box: shows its Surface at one logical pixel per picture pixel, sharp at the screen's
// scale, and takes the surface's size. What is drawn on it stays, shown or hidden.

#include <QWidget>
#include <cstdint>

#include "graphics/SharpImage.h"
#include "graphics/Surface.h"

namespace chomper {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name, Surface picture, int32_t left, int32_t top);

    const Surface& Image() const { return image; }
    // Call Refresh after changing the image.
    Surface& Image() { return image; }
    int32_t ScaleWidth() const { return image.Width(); }
    int32_t ScaleHeight() const { return image.Height(); }
    // Takes the image's current size and shows it again.
    void Refresh();

    void SetPenWidth(int16_t iWidth) { iPenWidth = iWidth; }
    // The outline of the box with corners (x1, y1) and (x2, y2), drawn into the image with the pen:
    // a pen of width w covers w pixels beside each edge, from w / 2 before it.
    void DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF lColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Surface image;
    SharpImage shown;
    int16_t iPenWidth = 1;
};

}  // namespace chomper
