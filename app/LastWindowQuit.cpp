#include "app/LastWindowQuit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace chomper {

namespace {

// A window of its own: not a box owned by another window, nor a tooltip or a menu.
bool IsOwnWindow(const QObject* object)
{
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(object);
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && widget->parentWidget() == nullptr
           && (type == Qt::Window || type == Qt::Dialog);
}

}  // namespace

LastWindowQuit::LastWindowQuit(std::function<void()> quitAction) : quit(std::move(quitAction))
{
    QCoreApplication::instance()->installEventFilter(this);
}

LastWindowQuit::~LastWindowQuit()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool LastWindowQuit::eventFilter(QObject* watched, QEvent* event)
{
    // A window counts from its first showing, or from the making of its native window: a game
    // window shows its help box before it shows itself, and the launcher may be closed meanwhile.
    const bool bThere = event->type() == QEvent::Show || event->type() == QEvent::WinIdChange;
    if (bThere && !windows.contains(watched) && IsOwnWindow(watched))
        Watch(watched);
    return false;
}

void LastWindowQuit::Watch(QObject* window)
{
    windows.insert(window);
    connect(window, &QObject::destroyed, this, &LastWindowQuit::Forget);
}

void LastWindowQuit::Forget(QObject* window)
{
    windows.remove(window);
    // Queued, so that whatever destroyed the window finishes first.
    if (windows.isEmpty())
        QMetaObject::invokeMethod(this, quit, Qt::QueuedConnection);
}

}  // namespace chomper
