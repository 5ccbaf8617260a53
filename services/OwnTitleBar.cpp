#include "services/OwnTitleBar.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "services/CompositorDecorations.h"

namespace chomper {

namespace {

const char* const kClientAreaName = "ownTitleBarClientArea";

enum class TitleButton { Minimise, Maximise, Close };

// The buttons an X11 window manager shows for a window of these flags, in their order.
std::vector<TitleButton> ButtonsFor(Qt::WindowFlags flags)
{
    std::vector<TitleButton> buttons;
    if (flags & Qt::WindowMinimizeButtonHint)
        buttons.push_back(TitleButton::Minimise);
    if (flags & Qt::WindowMaximizeButtonHint)
        buttons.push_back(TitleButton::Maximise);
    if (flags & Qt::WindowCloseButtonHint)
        buttons.push_back(TitleButton::Close);
    return buttons;
}

class TitleBar : public QWidget {
public:
    TitleBar(QWidget& window, std::vector<TitleButton> shown)
        : QWidget(&window), titled(window), buttons(std::move(shown))
    {
        setObjectName(QStringLiteral("ownTitleBar"));
        QFont face = QApplication::font();
        face.setBold(true);
        setFont(face);
        // A multiple of 4: at the common fractional scales (125, 150, 175 %) the client area below
        // then starts on a whole device pixel, and its lines and pictures stay sharp.
        setFixedHeight((QFontMetrics(face).height() + 12 + 3) / 4 * 4);
        window.installEventFilter(this);
    }

    QWidget* ClientArea() const
    {
        return titled.findChild<QWidget*>(kClientAreaName, Qt::FindDirectChildrenOnly);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &titled)
            return false;
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(0, 0, titled.width(), height());
            if (QWidget* area = ClientArea())
                area->setGeometry(titled.contentsRect());
            raise();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ActivationChange:
        case QEvent::WindowStateChange: update(); break;
        default: break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const bool bActive = titled.isActiveWindow();
        const QPalette& colours = palette();
        painter.fillRect(rect(), bActive ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid));
        const QColor ink =
            bActive ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::WindowText);
        const int iconSide = height() - 10;
        const QRect icon(kMargin, (height() - iconSide) / 2, iconSide, iconSide);
        titled.windowIcon().paint(&painter, icon);
        // The caption centred in the room between the icon and the buttons, clear of both.
        const int left = icon.right() + 1 + kGap;
        const int right = (buttons.empty() ? width() - kMargin : ButtonRect(0).left()) - kGap;
        const QString caption =
            fontMetrics().elidedText(titled.windowTitle(), Qt::ElideRight, std::max(0, right - left));
        painter.setPen(ink);
        painter.drawText(QRect(left, 0, std::max(0, right - left), height()), Qt::AlignCenter, caption);
        for (size_t i = 0; i < buttons.size(); ++i)
            DrawButton(painter, buttons[i], ButtonRect(i), ink);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        pressed = ButtonAt(event->position().toPoint());
        if (pressed < 0 && titled.windowHandle() != nullptr)
            titled.windowHandle()->startSystemMove();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const int released = ButtonAt(event->position().toPoint());
        const int wasPressed = std::exchange(pressed, -1);
        if (event->button() != Qt::LeftButton || released < 0 || released != wasPressed)
            return;
        switch (buttons[static_cast<size_t>(released)]) {
        case TitleButton::Minimise: titled.showMinimized(); break;
        case TitleButton::Maximise:
            titled.isMaximized() ? titled.showNormal() : titled.showMaximized();
            break;
        case TitleButton::Close: titled.close(); break;
        }
    }

private:
    static constexpr int kMargin = 6;
    static constexpr int kGap = 24;
    static constexpr int kSpacing = 4;

    QRect ButtonRect(size_t index) const
    {
        const int side = height() - 8;
        const int count = static_cast<int>(buttons.size());
        const int left = width() - kMargin - count * side - (count - 1) * kSpacing;
        return QRect(left + static_cast<int>(index) * (side + kSpacing), 4, side, side);
    }

    int ButtonAt(QPoint point) const
    {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (ButtonRect(i).contains(point))
                return static_cast<int>(i);
        return -1;
    }

    static void DrawButton(QPainter& painter, TitleButton button, QRect place, const QColor& ink)
    {
        const QRect glyph = place.adjusted(5, 5, -5, -5);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 2));
        switch (button) {
        case TitleButton::Minimise: painter.drawLine(glyph.bottomLeft(), glyph.bottomRight()); break;
        case TitleButton::Maximise: painter.drawRect(glyph); break;
        case TitleButton::Close:
            painter.drawLine(glyph.topLeft(), glyph.bottomRight());
            painter.drawLine(glyph.topRight(), glyph.bottomLeft());
            break;
        }
        painter.restore();
    }

    QWidget& titled;
    const std::vector<TitleButton> buttons;
    int pressed = -1;
};

TitleBar* BarOf(const QWidget& window)
{
    return window.findChild<TitleBar*>(QStringLiteral("ownTitleBar"), Qt::FindDirectChildrenOnly);
}

}  // namespace

bool DrawsOwnTitleBars()
{
    return QGuiApplication::platformName() == QLatin1String("wayland")
           && !qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION")
           && !CompositorOffersDecorations();
}

void AddOwnTitleBar(QWidget& window)
{
    if (!DrawsOwnTitleBars() || BarOf(window) != nullptr)
        return;
    auto* bar = new TitleBar(window, ButtonsFor(window.windowFlags()));
    // The toolkit would take a frameless window with customised buttons for a framed one.
    window.setWindowFlags((window.windowFlags() & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint);
    window.setContentsMargins(0, bar->height(), 0, 0);
    bar->setGeometry(0, 0, window.width(), bar->height());
}

QMargins OwnTitleBarMargins(const QWidget& window)
{
    const TitleBar* bar = BarOf(window);
    return bar != nullptr ? QMargins(0, bar->height(), 0, 0) : QMargins();
}

QWidget& ClientAreaOf(QWidget& window)
{
    TitleBar* bar = BarOf(window);
    if (bar == nullptr)
        return window;
    QWidget* area = bar->ClientArea();
    if (area == nullptr) {
        area = new QWidget(&window);
        area->setObjectName(kClientAreaName);
        area->setGeometry(window.contentsRect());
        bar->raise();
    }
    return *area;
}

}  // namespace chomper
