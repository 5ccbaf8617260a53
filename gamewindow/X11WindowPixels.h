#pragma once
// Pixels sent straight to a widget's own X window: no backing store, no paint engine, and no
// answer waited for. Where the server shares memory with us the pixels go through a segment both
// map, the window's mirror, and a frame's requests are a few bytes each; otherwise they go in
// the image requests themselves. Only where the window's pixels are 24-bit true colour laid out
// as the image's RGB32 words. An image whose pixels lie in memory the server can map too (a
// surface kept in shared memory, shown at scale 1) is read by the server where it is, with no
// copy at all.
//
// The server reads the segment whenever it gets to a request, so it may find there pixels drawn
// after the request was sent; those are sent again by the next frame, which is why no request
// has to be waited for.

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace chomper {
class SharedPixelMemory;

class X11WindowPixels {
public:
    // None off X11, or where the window's pixels are laid out otherwise. The widget must have a
    // native window of its own; asks the server about it once.
    static std::unique_ptr<X11WindowPixels> For(const QWidget& nativeWidget);
    ~X11WindowPixels();
    X11WindowPixels(const X11WindowPixels&) = delete;
    X11WindowPixels& operator=(const X11WindowPixels&) = delete;

    // The image's device pixels inside area, to the same place of the window. Where memory holds
    // the image's pixels themselves, row after row, the server reads them there.
    void Send(const QImage& image, const QRect& area, const SharedPixelMemory* memory = nullptr);
    // Black over area (device pixels of the window).
    void Clear(const QRect& area);
    // Writes what has been sent to the server.
    void Flush();

private:
    X11WindowPixels(xcb_connection_t* connection, uint32_t window, uint8_t depth, bool bShared);

    void SendInRequests(const QImage& image, const QRect& area);
    void SendShared(const QImage& image, const QRect& area);
    // Whether the server reads the image from memory; attaches the memory once.
    bool ReadsInPlace(const QImage& image, const SharedPixelMemory* memory);
    void PutFromSegment(uint32_t from, QSize size, const QRect& area);
    // A segment of the image's size, attached to the server; false where it could not be had.
    bool ShareSize(QSize size);
    void Unshare();

    xcb_connection_t* connection;
    uint32_t window;
    uint32_t gc;
    uint8_t depth;
    bool bShared;                // the server can attach our memory
    std::vector<uint32_t> rows;  // one image request's rows, end to end

    // The shared segment: the window's pixels as last sent, row after row.
    uint32_t segment = 0;
    uint32_t* mirror = nullptr;
    QSize mirrorSize;
    // The image memory attached to the server, and which memory it is.
    uint32_t inPlaceSegment = 0;
    uint64_t inPlaceSerial = 0;
};

}  // namespace chomper
