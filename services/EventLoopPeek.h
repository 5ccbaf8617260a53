#pragma once
// A look at whether a pass of the UI thread's event loop would find anything to run, without
// making one. Before a sleep it notes what glib's dispatcher would poll (the wake-up the window
// system's reader thread and posted events signal, the socket notifiers' descriptors) and when
// its nearest timer is due; after the sleep one poll of those descriptors, without waiting, and
// the clock tell whether anything came. A pass right after a frame's sleep runs on cold caches
// and costs tens of microseconds; the look costs one system call.
//
// What a pass would poll changes only where code starts a timer or watches a descriptor: in the
// handlers a pass runs, as a game's do. A note is therefore asked of the sources again only after
// a pass, or once it is a quarter of a second old: a timer started outside any pass after a
// frame that made none runs that much late at most.

#include <QObject>
#include <memory>
#include <vector>

#include "services/TickClock.h"

struct _GMainContext;
struct _GPollFD;

namespace chomper {

class EventLoopPeek {
public:
    // None where a pass is the only way to know: another dispatcher than glib's, another thread
    // than the application's, or a platform that does work of its own at every pass (Wayland's
    // client sends its requests when the dispatcher wakes).
    static std::unique_ptr<EventLoopPeek> ForThisThread();
    ~EventLoopPeek();
    EventLoopPeek(const EventLoopPeek&) = delete;
    EventLoopPeek& operator=(const EventLoopPeek&) = delete;

    // Notes what a pass would poll now and when its nearest timer is due; runs nothing.
    void Note();
    // Whether a pass now would find nothing to run: nothing was ready at the note, none of its
    // descriptors has become ready since, no timer has come due and no pass has run. Right after
    // a note and a sleep.
    bool Quiet();

private:
    explicit EventLoopPeek(_GMainContext* mainContext);

    _GMainContext* context;
    std::vector<_GPollFD> polled;
    bool bNoted = false;
    TickClock::time_point notedAt;
    // Before it the nearest timer is not due yet.
    TickClock::time_point timerDue;
    // Passes since the peek was made, as the dispatcher wakes or goes to sleep for each.
    QObject passWatch;
    uint64_t passes = 0;
    uint64_t passesAtNote = 0;
};

}  // namespace chomper
