#include "ClientView.h"

#include <QPaintEvent>
#include <QPainter>

#include "../graphics/SurfaceImage.h"

namespace chomper {

ClientView::ClientView(const Surface& clientSurface, QWidget* parent) : QWidget(parent), client(clientSurface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientView::Present(const QRect& area)
{
    update(area);
}

void ClientView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Nearest-pixel scaling only: on a HiDPI screen every logical pixel becomes a block of whole
    // device pixels and the pixel art stays sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect picture(0, 0, client.Width(), client.Height());
    if (!picture.isEmpty())
        painter.drawImage(picture, ImageFromSurface(client));
    const QRegion outside = QRegion(event->rect()).subtracted(picture);
    for (const QRect& r : outside)
        painter.fillRect(r, Qt::black);
}

}  // namespace chomper
