#include "gamewindow/ClientView.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace chomper {

ClientView::ClientView(const Surface& clientSurface, QWidget* parent) : QWidget(parent), client(clientSurface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientView::Present(const QRect& area)
{
    drawn += area;
    bRepaintDue = true;
}

void ClientView::RequestRepaint()
{
    if (!std::exchange(bRepaintDue, false))
        return;
    if (scale == 1) {
        update(drawn);
        return;
    }
    QRegion area;
    for (const QRect& r : drawn)
        area += ViewArea(r);
    update(area);
}

void ClientView::SetScale(double viewScale)
{
    if (viewScale == scale)
        return;
    scale = viewScale;
    update();
}

QRect ClientView::ViewArea(const QRect& surfaceArea) const
{
    if (scale == 1)
        return surfaceArea;
    const auto lower = [this](int surface) { return static_cast<int>(std::floor((surface - 1) * scale)); };
    const auto upper = [this](int surface) { return static_cast<int>(std::ceil((surface + 1) * scale)); };
    return QRect(QPoint(lower(surfaceArea.left()), lower(surfaceArea.top())),
                 QPoint(upper(surfaceArea.left() + surfaceArea.width()) - 1,
                        upper(surfaceArea.top() + surfaceArea.height()) - 1));
}

void ClientView::paintEvent(QPaintEvent* event)
{
    // A new size or scale converts the whole surface; otherwise only what was drawn. An exposed
    // area that nothing has drawn on since is shown again from the image as it is.
    shown.Update(client, devicePixelRatioF() * scale, drawn);
    drawn = QRegion();

    QPainter painter(this);
    // The image has one pixel per device pixel of the view: each area asked for is copied one to one from the
    // whole device pixels under it. Copying only those keeps a frame's few cells a small copy,
    // which the toolkit does in this thread instead of waking helper threads for the whole image.
    const QImage& image = shown.Image();
    const QRect picture(0,
                        0,
                        static_cast<int>(std::ceil(client.Width() * scale)),
                        static_cast<int>(std::ceil(client.Height() * scale)));
    const double ratio = devicePixelRatioF();
    for (const QRect& asked : event->region()) {
        const QRect area = asked & picture;
        if (area.isEmpty())
            continue;
        const QRect device = QRect(QPoint(static_cast<int>(std::floor(area.left() * ratio)),
                                          static_cast<int>(std::floor(area.top() * ratio))),
                                   QPoint(static_cast<int>(std::ceil((area.right() + 1) * ratio)) - 1,
                                          static_cast<int>(std::ceil((area.bottom() + 1) * ratio)) - 1))
                             & image.rect();
        painter.drawImage(
            QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio),
            image,
            device);
    }
    const QRegion outside = QRegion(event->rect()).subtracted(picture);
    for (const QRect& r : outside)
        painter.fillRect(r, Qt::black);
}

}  // namespace chomper
