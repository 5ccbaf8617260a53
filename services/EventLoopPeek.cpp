#include "services/EventLoopPeek.h"

#include <glib.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>

namespace chomper {

std::unique_ptr<EventLoopPeek> EventLoopPeek::ForThisThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (application == nullptr || QThread::currentThread() != application->thread() || dispatcher == nullptr
        || !dispatcher->inherits("QEventDispatcherGlib"))
        return nullptr;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen"))
        return nullptr;
    // The application's thread dispatches glib's default context.
    return std::unique_ptr<EventLoopPeek>(new EventLoopPeek(g_main_context_default()));
}

namespace {

// The oldest a note is used again, with no pass since.
constexpr auto kLongestReuse = std::chrono::milliseconds(250);

}  // namespace

EventLoopPeek::EventLoopPeek(GMainContext* mainContext) : context(mainContext)
{
    const auto counted = [this] { ++passes; };
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &passWatch, counted);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &passWatch, counted);
}

EventLoopPeek::~EventLoopPeek() = default;

void EventLoopPeek::Note()
{
    const auto now = TickClock::now();
    if (bNoted && passes == passesAtNote && now - notedAt < kLongestReuse)
        return;
    bNoted = false;
    // A pass owns the context as well; inside one the thread owns it already.
    if (!g_main_context_acquire(context))
        return;
    // Every source says whether it is ready and how long it may wait: the timers' sources say
    // when the nearest is due. What is ready now is left to the next pass.
    gint priority = 0;
    g_main_context_prepare(context, &priority);
    gint timeout = 0;
    gint count = 0;
    while ((count = g_main_context_query(
                context, G_MAXINT, &timeout, polled.data(), static_cast<gint>(polled.size())))
           > static_cast<gint>(polled.size()))
        polled.resize(static_cast<std::size_t>(count));
    polled.resize(static_cast<std::size_t>(count));
    g_main_context_release(context);
    // Whole milliseconds rounded up: a timer may be due up to one sooner.
    if (timeout < 0)
        timerDue = TickClock::time_point::max();
    else
        timerDue = now + std::chrono::milliseconds(std::max(timeout - 1, 0));
    bNoted = timeout != 0;
    notedAt = now;
    passesAtNote = passes;
}

bool EventLoopPeek::Quiet()
{
    if (!bNoted || passes != passesAtNote)
        return false;
    // A game has no timer running: its frames need not ask the clock.
    if (timerDue != TickClock::time_point::max() && TickClock::now() >= timerDue)
        return false;
    for (GPollFD& descriptor : polled)
        descriptor.revents = 0;
    return g_poll(polled.data(), static_cast<guint>(polled.size()), 0) == 0;
}

}  // namespace chomper
