#pragma once
// The game window's client area on screen: shows the client Surface the renderer draws on (in
// the window system's pixel order, WindowOrder.h), at the screen's own scale, converting only
// what has been drawn since the last paint, and nothing at scale 1. A frame presents
// several areas and asks for one repaint of them all. Once the view is alone on the client area,
// on X11 it takes a window of its own and sends what a frame drew straight to it, with no
// repaint at all: the toolkit's painting is left for exposes and new sizes.

#include <QRegion>
#include <QWidget>
#include <memory>
#include <vector>

#include "graphics/SharpImage.h"
#include "graphics/Surface.h"

namespace chomper {
class X11WindowPixels;
}

namespace chomper {

class ClientView : public QWidget {
public:
    ClientView(const Surface& client, QWidget* parent);
    ~ClientView() override;

    // Nothing else shows on the view's area from now on (the options panel has gone): on X11 the
    // view's frames go straight to a window of its own, and true says so. The server then reads
    // a surface kept in shared memory (Surface::KeepInSharedMemory) where it is.
    bool ShowAlone();

    // Shows what has been drawn on the surface inside area (logical pixels) at the next paint.
    void Present(const QRect& area);
    // One repaint for every area presented since the last request; nothing when none was. True
    // when the toolkit was asked for it, which paints at the next pass of the event loop.
    bool RequestRepaint();
    // Presented areas wait to go straight to the view's window: the next RequestRepaint sends
    // them, and with them whatever else waits on the connection to the X server.
    bool DirectFrameDue() const { return direct && bRepaintDue; }
    // Logical pixels of the view for one pixel of the surface: 1, or less where the whole maze
    // must fit a screen too small for it. The surface is then scaled down smoothly.
    void SetScale(double viewScale);
    double Scale() const { return scale; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // None while frames go straight to the view's window: the toolkit then leaves it alone.
    QPaintEngine* paintEngine() const override;

private:
    // The view's logical pixels that show an area of the surface, and at a scale below 1 also
    // the neighbours its blended edges take in.
    QRect ViewArea(const QRect& surfaceArea) const;
    // The device pixels under an area of logical pixels of the view, ratio device pixels to one.
    static QRect DeviceArea(const QRect& area, double ratio);
    // The view's logical pixels that show the surface.
    QRect Picture() const;
    // What was drawn, straight to the view's window.
    void SendDrawn();
    // Device pixels for one logical pixel of the view, asked again only after a paint, a new size
    // or a new screen: asking the toolkit every frame costs more than a frame's own work.
    double Ratio();

    const Surface& client;
    double scale = 1;
    SharpImage shown{PixelOrder::Window};
    std::vector<QRect> drawn;                 // presented since the last paint, not yet in the image
    bool bRepaintDue = false;                 // presented since the last request
    double knownRatio = 0;                    // none asked since the last change
    std::unique_ptr<X11WindowPixels> direct;  // the view's own window, on X11 once alone
};

}  // namespace chomper
