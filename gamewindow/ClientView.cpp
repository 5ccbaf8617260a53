#include "gamewindow/ClientView.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "gamewindow/X11WindowPixels.h"

namespace chomper {

namespace {

// Areas kept apart between two paints: a frame presents a dozen.
constexpr std::size_t kMostAreas = 64;

}  // namespace

ClientView::ClientView(const Surface& clientSurface, QWidget* parent) : QWidget(parent), client(clientSurface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ClientView::~ClientView() = default;

bool ClientView::ShowAlone()
{
    if (direct || QGuiApplication::platformName() != QLatin1String("xcb"))
        return direct != nullptr;
    // A window of the view's own would cover the widgets beside it, whose pixels share the
    // window around it: none are made for them.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setAttribute(Qt::WA_NativeWindow);
    winId();
    direct = X11WindowPixels::For(*this);
    if (!direct)
        return false;  // painted by the toolkit, in a window of its own
    setAttribute(Qt::WA_PaintOnScreen);
    update();
    return true;
}

void ClientView::Present(const QRect& area)
{
    bRepaintDue = true;
    // A frame's actors are drawn inside the cells just erased for them.
    for (const QRect& earlier : drawn)
        if (earlier.contains(area))
            return;
    // A view not painted for a long while (hidden) keeps one area around all of them.
    if (drawn.size() >= kMostAreas) {
        QRect all = area;
        for (const QRect& earlier : drawn)
            all |= earlier;
        drawn.assign(1, all);
        return;
    }
    drawn.push_back(area);
}

bool ClientView::RequestRepaint()
{
    if (!std::exchange(bRepaintDue, false))
        return false;
    if (direct) {
        SendDrawn();
        return false;
    }
    QRegion area;
    for (const QRect& r : drawn)
        area += ViewArea(r);
    update(area);
    return true;
}

void ClientView::SetScale(double viewScale)
{
    if (viewScale == scale)
        return;
    scale = viewScale;
    update();
}

QRect ClientView::ViewArea(const QRect& surfaceArea) const
{
    if (scale == 1)
        return surfaceArea;
    const auto lower = [this](int surface) { return static_cast<int>(std::floor((surface - 1) * scale)); };
    const auto upper = [this](int surface) { return static_cast<int>(std::ceil((surface + 1) * scale)); };
    return QRect(QPoint(lower(surfaceArea.left()), lower(surfaceArea.top())),
                 QPoint(upper(surfaceArea.left() + surfaceArea.width()) - 1,
                        upper(surfaceArea.top() + surfaceArea.height()) - 1));
}

QRect ClientView::DeviceArea(const QRect& area, double ratio)
{
    return QRect(QPoint(static_cast<int>(std::floor(area.left() * ratio)),
                        static_cast<int>(std::floor(area.top() * ratio))),
                 QPoint(static_cast<int>(std::ceil((area.right() + 1) * ratio)) - 1,
                        static_cast<int>(std::ceil((area.bottom() + 1) * ratio)) - 1));
}

QRect ClientView::Picture() const
{
    return QRect(0,
                 0,
                 static_cast<int>(std::ceil(client.Width() * scale)),
                 static_cast<int>(std::ceil(client.Height() * scale)));
}

double ClientView::Ratio()
{
    if (knownRatio == 0)
        knownRatio = devicePixelRatioF();
    return knownRatio;
}

void ClientView::SendDrawn()
{
    const double ratio = Ratio();
    shown.Update(client, ratio * scale, drawn);
    const QRect picture = Picture();
    for (const QRect& r : drawn)
        direct->Send(shown.Image(), DeviceArea(ViewArea(r) & picture, ratio), client.SharedMemory());
    drawn.clear();
    direct->Flush();
}

QPaintEngine* ClientView::paintEngine() const { return direct ? nullptr : QWidget::paintEngine(); }

bool ClientView::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Resize)
        knownRatio = 0;
    return QWidget::event(event);
}

void ClientView::paintEvent(QPaintEvent* event)
{
    // A new size or scale converts the whole surface; otherwise only what was drawn. An exposed
    // area that nothing has drawn on since is shown again from the image as it is.
    knownRatio = 0;
    const double ratio = Ratio();
    shown.Update(client, ratio * scale, drawn);
    drawn.clear();
    const QImage& image = shown.Image();
    const QRect picture = Picture();
    const QRegion outside = QRegion(event->rect()).subtracted(picture);

    if (direct) {
        for (const QRect& r : outside)
            direct->Clear(DeviceArea(r, ratio));
        for (const QRect& asked : event->region())
            direct->Send(image, DeviceArea(asked & picture, ratio), client.SharedMemory());
        direct->Flush();
        return;
    }

    QPainter painter(this);
    // The image has one pixel per device pixel of the view: each area asked for is copied one to one from the
    // whole device pixels under it. Copying only those keeps a frame's few cells a small copy,
    // which the toolkit does in this thread instead of waking helper threads for the whole image.
    for (const QRect& asked : event->region()) {
        const QRect area = asked & picture;
        if (area.isEmpty())
            continue;
        const QRect device = DeviceArea(area, ratio) & image.rect();
        painter.drawImage(
            QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio),
            image,
            device);
    }
    for (const QRect& r : outside)
        painter.fillRect(r, Qt::black);
}

}  // namespace chomper
