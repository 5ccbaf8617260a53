#pragma once
// A look at whether a pass of the UI thread's event loop would find anything to run, without
// making one. Before a sleep it notes what glib's dispatcher would poll (the wake-up the window
// system's reader thread and posted events signal, the socket notifiers' descriptors) and when
// its nearest timer is due; after the sleep one poll of those descriptors, without waiting, and
// the clock tell whether anything came. A pass right after a frame's sleep runs on cold caches
// and costs tens of microseconds; the look costs one system call.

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
    // descriptors has become ready since and no timer has come due. Only right after the note
    // and a sleep: whatever the thread itself did in between is not seen.
    bool Quiet();

private:
    explicit EventLoopPeek(_GMainContext* mainContext);

    _GMainContext* context;
    std::vector<_GPollFD> polled;
    bool bNoted = false;
    // Before it the nearest timer is not due yet.
    TickClock::time_point timerDue;
};

}  // namespace chomper
