#pragma once
// The session bus, connected on a thread of its own while the toolkit starts.
//
// Showing the launcher's buttons sets up the toolkit's accessibility, which asks for the session
// bus before the launcher's first map and waits there for the connection, or, where no bus runs,
// for the failed start of one. Asked for ahead, the connection is made while the toolkit loads its
// platform, and the accessibility set-up finds it ready: the same connection, only sooner.

#include <QThread>
#include <memory>

namespace chomper {

class SessionBusAhead {
public:
    SessionBusAhead();
    ~SessionBusAhead();  // waits for the connection, made or refused

    SessionBusAhead(const SessionBusAhead&) = delete;
    SessionBusAhead& operator=(const SessionBusAhead&) = delete;

private:
    std::unique_ptr<QThread> connecting;
};

}  // namespace chomper
