#pragma once
// Where the window system really has a top-level window, asked of the display server itself
// rather than taken from what the toolkit last heard: a window manager may answer a request with
// a size the toolkit never learns of, or ignore it while the user drags the border.

#include <QAbstractNativeEventFilter>
#include <QRect>
#include <functional>
#include <optional>

class QWidget;

namespace chomper {

// The client area on the screen, in logical pixels; none where the window system does not say
// (Wayland tells a client nothing of its place) or the window has no native window yet.
std::optional<QRect> ActualClientGeometry(const QWidget* window);

// The window's title bar is one of Wayland's: drawn by the compositor, or by the program where the
// compositor draws none, in fonts and widths unknown to an X11 caption's layout.
bool OnWaylandTitleBar();

// Calls back with the size in logical pixels whenever the X server reports a size or place of the
// window, also the reports the toolkit keeps to itself (it passes none on while the window
// manager drags the border). Nothing on other window systems.
class GeometryReports : public QAbstractNativeEventFilter {
public:
    // The window's native window exists already.
    GeometryReports(const QWidget& window, std::function<void(QSize)> onReport);
    ~GeometryReports() override;
    GeometryReports(const GeometryReports&) = delete;
    GeometryReports& operator=(const GeometryReports&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget& reported;
    const quintptr windowId;
    const std::function<void(QSize)> report;
};

}  // namespace chomper
