#pragma once
// A window's caption written straight to its X window: its UTF-8 name and its Latin-1 one, as two
// property changes that go out with whatever is sent next. The toolkit's own caption set sends
// them in two writes of their own, the Latin-1 one made by Xlib's locale converters, and each
// write wakes the server and the window manager; a game's caption changes with every pellet.

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;
struct xcb_connection_t;

namespace chomper {

class X11Caption {
public:
    // None off X11. The widget must be a window with a native window of its own; asks the server
    // for the names of the two properties' atoms once.
    static std::unique_ptr<X11Caption> For(const QWidget& window);

    // Queues the caption's two property changes; false, with nothing queued, for a caption with
    // letters outside Latin-1, which only the toolkit's converters can name.
    bool Write(const QString& caption);
    // Sends what has been queued.
    void Flush();

private:
    X11Caption(xcb_connection_t* connection, uint32_t window, uint32_t utf8Name, uint32_t utf8String);

    xcb_connection_t* connection;
    uint32_t window;
    uint32_t utf8Name;    // _NET_WM_NAME
    uint32_t utf8String;  // UTF8_STRING
};

}  // namespace chomper
