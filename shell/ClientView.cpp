#include "ClientView.h"

#include <QPaintEvent>
#include <QPainter>

namespace chomper {

ClientView::ClientView(const Surface& clientSurface, QWidget* parent) : QWidget(parent), client(clientSurface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientView::Present(const QRect& area)
{
    drawn += area;
    update(area);
}

void ClientView::paintEvent(QPaintEvent* event)
{
    // A new size or scale converts the whole surface; otherwise only what was drawn. An exposed
    // area that nothing has drawn on since is shown again from the image as it is.
    shown.Update(client, devicePixelRatioF(), drawn);
    drawn = QRegion();

    QPainter painter(this);
    // The image has one pixel per device pixel: drawn unscaled at the origin.
    painter.drawImage(QPointF(0, 0), shown.Image());
    const QRect picture(0, 0, client.Width(), client.Height());
    const QRegion outside = QRegion(event->rect()).subtracted(picture);
    for (const QRect& r : outside)
        painter.fillRect(r, Qt::black);
}

}  // namespace chomper
