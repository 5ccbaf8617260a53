#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace chomper {

namespace {

// The window is painted while its first expose event is handled: work queued from here runs after.
class FirstExposeWatch : public QObject {
public:
    FirstExposeWatch(QWindow& watched, std::function<void()> work)
        : QObject(&watched), window(watched), queued(std::move(work))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window && event->type() == QEvent::Expose && window.isExposed()) {
            window.removeEventFilter(this);
            QTimer::singleShot(0, &window, std::move(queued));
            deleteLater();
        }
        return false;
    }

private:
    QWindow& window;
    std::function<void()> queued;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work)
{
    window.winId();  // the native window, for its events
    new FirstExposeWatch(*window.windowHandle(), std::move(work));
}

}  // namespace chomper
