#include "gamewindow/WindowSystemGeometry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <xcb/xcb.h>

namespace chomper {

std::optional<QRect> ActualClientGeometry(const QWidget* window)
{
    if (window == nullptr || !window->testAttribute(Qt::WA_WState_Created)
        || QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto free = [](void* reply) { std::free(reply); };
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), free);
    if (!geometry)
        return std::nullopt;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(free)> origin(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr),
        free);
    if (!origin)
        return std::nullopt;
    // The server counts device pixels.
    const qreal ratio = window->devicePixelRatioF();
    const auto logical = [ratio](int device) { return static_cast<int>(std::lround(device / ratio)); };
    return QRect(
        logical(origin->dst_x), logical(origin->dst_y), logical(geometry->width), logical(geometry->height));
}

bool OnWaylandTitleBar()
{
    // Asked every frame; a process keeps its window system.
    static const bool bWayland = QGuiApplication::platformName() == QLatin1String("wayland");
    return bWayland;
}

GeometryReports::GeometryReports(const QWidget& window, std::function<void(QSize)> onReport)
    : reported(window), windowId(window.winId()), report(std::move(onReport))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

GeometryReports::~GeometryReports()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool GeometryReports::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, such as the window manager's reports of moves.
    if ((event->response_type & 0x7F) != XCB_CONFIGURE_NOTIFY)
        return false;
    const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
    if (configure->window == windowId) {
        const qreal ratio = reported.devicePixelRatioF();
        report(QSize(static_cast<int>(std::lround(configure->width / ratio)),
                     static_cast<int>(std::lround(configure->height / ratio))));
    }
    return false;  // the toolkit sees every event as before
}

}  // namespace chomper
