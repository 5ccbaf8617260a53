#include "app/CloseBehindBox.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

#include "services/WayOut.h"

namespace chomper {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const auto reply = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

CloseBehindBox::CloseBehindBox()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    protocolsAtom = Atom(connection, "WM_PROTOCOLS");
    deleteWindowAtom = Atom(connection, "WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseBehindBox::~CloseBehindBox()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool CloseBehindBox::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (client->type != protocolsAtom || client->format != 32 || client->data.data32[0] != deleteWindowAtom)
        return false;
    QWidget* window = QWidget::find(client->window);
    if (window == nullptr || !window->isWindow() || !BoxOpen() || window == QApplication::activeModalWidget())
        return false;
    // From the event loop, not from inside the toolkit's reading of the X connection.
    QMetaObject::invokeMethod(
        window,
        [target = QPointer<QWidget>(window)] {
            if (!target)
                return;
            LeaveWindow(target);
            if (target)
                target->close();
        },
        Qt::QueuedConnection);
    return true;
}

}  // namespace chomper
