#pragma once
// Pixels sent straight to a widget's own X window as image requests: no backing store, no paint
// engine, and no answer waited for. Only where the window's pixels are 24-bit true colour laid
// out as the image's RGB32 words.

#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace chomper {

class X11WindowPixels {
public:
    // None off X11, or where the window's pixels are laid out otherwise. The widget must have a
    // native window of its own; asks the server about it once.
    static std::unique_ptr<X11WindowPixels> For(const QWidget& nativeWidget);
    ~X11WindowPixels();
    X11WindowPixels(const X11WindowPixels&) = delete;
    X11WindowPixels& operator=(const X11WindowPixels&) = delete;

    // The image's device pixels inside area, to the same place of the window.
    void Send(const QImage& image, const QRect& area);
    // Black over area (device pixels of the window).
    void Clear(const QRect& area);
    // Writes what has been sent to the server.
    void Flush();

private:
    X11WindowPixels(xcb_connection_t* connection, uint32_t window, uint32_t gc, uint8_t depth);

    xcb_connection_t* connection;
    uint32_t window;
    uint32_t gc;
    uint8_t depth;
    std::vector<uint32_t> rows;  // one request's rows, end to end
};

}  // namespace chomper
