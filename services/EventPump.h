#pragma once
// The UI thread's event pump for a game: runs what is pending, after sleeping if asked until the
// next event or a given moment. Nothing wakes the thread in between: a pump that waits for a
// frame's deadline wakes once, at the deadline.

#include <memory>

#include "services/TickClock.h"

class QSocketNotifier;

namespace chomper {

class EventLoopPeek;

class EventPump {
public:
    EventPump();
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Runs every pending event, then returns; nothing at all right after a wait asked again for
    // the moment it had reached (below): a frame waits for its deadline, asks again for it, then
    // for what is pending, and the one pass at the end of the wait has run everything. What comes
    // in between runs at the next pass.
    void RunPending();
    // Sleeps until an event arrives or the clock reaches moment, then runs every pending event.
    // A moment already reached only runs what is pending; nothing at all right after a wait for
    // that same moment that reached it, which has just run everything up to then.
    void RunUntil(TickClock::time_point moment);
    // As RunUntil for a frame's deadline, but events do not end a wait of at most a frame: they run
    // all together at the deadline. The game reads its keys only at its frames, and every event
    // that ended the wait early was a wake-up of its own. A moment further away is waited for as
    // RunUntil waits, so that a pause still answers a close or an expose at once. Where nothing
    // came during the sleep, no pass is made at all (EventLoopPeek).
    void RunAtFrame(TickClock::time_point moment);
    // Sleeps until an event arrives, however long that takes, then runs every pending event.
    void RunWhenIdle();

private:
    // Whether a wait for moment is a wait asked again for the one the latest wait reached, which
    // then makes no pass; notes it so.
    bool AskedAgain(TickClock::time_point moment);
    void Arm(TickClock::time_point moment);
    void Disarm();
    void Expired();

    // The moment is kept by a timer descriptor the event dispatcher watches with the window
    // system's connection: it fires to the microsecond, where a toolkit timer counts whole
    // milliseconds and rounds the wait up.
    int timerFd = -1;
    std::unique_ptr<QSocketNotifier> timerWatch;
    // None where only a pass can tell whether there is anything to run.
    std::unique_ptr<EventLoopPeek> peek;
    bool bArmed = false;
    TickClock::time_point armedFor;
    // The moment the latest wait asked for.
    TickClock::time_point wanted;
    // What the latest call was: a wait that reached its moment, wanted, with the pass at its end,
    // or a wait asked again for that moment and making none.
    enum class Latest { Other, ReachedWait, AskedAgain };
    Latest latest = Latest::Other;
};

}  // namespace chomper
