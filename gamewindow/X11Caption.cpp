/*
 * Puts a caption into two text properties of an X window over the toolkit's own xcb connection.
 * For checks the platform and looks up the atoms, Write converts and queues both texts, and Flush
 * pushes the queue out. The object keeps no copy of the caption.
 */
#include "gamewindow/X11Caption.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <xcb/xcb.h>

namespace chomper {

namespace {

// Waits for the server's answer. The 0 lets the server create a name it does not know yet, so
// XCB_ATOM_NONE here means that the request failed.
xcb_atom_t Atom(xcb_connection_t* connection, const QByteArray& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Compares UTF-16 units: U+00E9 passes, U+0142 does not, nor does an emoji, whose surrogates start
// at 0xD800. Empty text passes.
bool InLatin1(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

void Replace(xcb_connection_t* connection, uint32_t window, xcb_atom_t property, xcb_atom_t type,
             const QByteArray& bytes)
{
    xcb_change_property(connection,
                        XCB_PROP_MODE_REPLACE,
                        window,
                        property,
                        type,
                        8,
                        static_cast<uint32_t>(bytes.size()),
                        bytes.constData());
}

}  // namespace

std::unique_ptr<X11Caption> X11Caption::For(const QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.isWindow()
        || !window.internalWinId())
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return nullptr;
    const xcb_atom_t utf8Name = Atom(connection, QByteArrayLiteral("_NET_WM_NAME"));
    const xcb_atom_t utf8String = Atom(connection, QByteArrayLiteral("UTF8_STRING"));
    if (utf8Name == XCB_ATOM_NONE || utf8String == XCB_ATOM_NONE)
        return nullptr;
    return std::unique_ptr<X11Caption>(
        new X11Caption(connection, static_cast<uint32_t>(window.internalWinId()), utf8Name, utf8String));
}

X11Caption::X11Caption(xcb_connection_t* xcb, uint32_t windowId, uint32_t netName, uint32_t utf8)
    : connection(xcb), window(windowId), utf8Name(netName), utf8String(utf8)
{}

bool X11Caption::Write(const QString& caption)
{
    // Tested before the first change is queued, so that one name is not replaced without the
    // other.
    if (!InLatin1(caption))
        return false;
    Replace(connection, window, utf8Name, utf8String, caption.toUtf8());
    Replace(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, caption.toLatin1());
    return true;
}

void X11Caption::Flush() { xcb_flush(connection); }

}  // namespace chomper
