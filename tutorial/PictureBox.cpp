#include "tutorial/PictureBox.h"

#include <QPainter>
#include <algorithm>

namespace chomper {

PictureBox::PictureBox(QWidget* parent, const QString& name, Surface picture, int32_t left, int32_t top)
    : QWidget(parent), image(std::move(picture))
{
    setObjectName(name);
    move(left, top);
    Refresh();
}

void PictureBox::Refresh()
{
    setFixedSize(image.Width(), image.Height());
    update();
}

void PictureBox::DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF lColor)
{
    const int32_t before = iPenWidth / 2;
    const int32_t after = iPenWidth - 1 - before;
    const int32_t left = std::min(x1, x2) - before;
    const int32_t right = std::max(x1, x2) + after;
    const int32_t top = std::min(y1, y2) - before;
    const int32_t bottom = std::max(y1, y2) + after;
    for (int32_t d = -before; d <= after; ++d) {
        for (int32_t x = left; x <= right; ++x) {
            image.SetPixel(x, y1 + d, lColor);
            image.SetPixel(x, y2 + d, lColor);
        }
        for (int32_t y = top; y <= bottom; ++y) {
            image.SetPixel(x1 + d, y, lColor);
            image.SetPixel(x2 + d, y, lColor);
        }
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // Pictures are small and change a step at a time: the whole of one is converted each paint.
    shown.Update(image, devicePixelRatioF(), QRect(0, 0, image.Width(), image.Height()));
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), shown.Image());
}

}  // namespace chomper
