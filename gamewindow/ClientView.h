#pragma once
// The game window's client area on screen: shows the client Surface the renderer draws on, at the
// screen's own scale, converting only what has been drawn since the last paint.

#include <QRegion>
#include <QWidget>

#include "graphics/SharpImage.h"
#include "graphics/Surface.h"

namespace chomper {

class ClientView : public QWidget {
public:
    ClientView(const Surface& client, QWidget* parent);

    // Shows what has been drawn on the surface inside area (logical pixels) at the next paint.
    void Present(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Surface& client;
    SharpImage shown;
    QRegion drawn;  // presented since the last paint, not yet in the image
};

}  // namespace chomper
