#pragma once
// The game window's client area on screen: shows the client Surface the renderer draws on (in
// the window system's pixel order, WindowOrder.h), at the screen's own scale, converting only
// what has been drawn since the last paint, and nothing at scale 1. A frame presents
// several areas and asks for one repaint of them all.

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
    // One repaint for every area presented since the last request; nothing when none was.
    void RequestRepaint();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Surface& client;
    SharpImage shown{PixelOrder::Window};
    QRegion drawn;             // presented since the last paint, not yet in the image
    bool bRepaintDue = false;  // presented since the last request
};

}  // namespace chomper
