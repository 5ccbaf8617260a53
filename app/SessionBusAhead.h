#pragma once
// The session bus, connected on a thread of its own while the toolkit starts.
//
// Showing the launcher's buttons sets up the toolkit's accessibility, which asks for the session
// bus before the launcher's first map and waits there for the connection. Asked for ahead, the
// connection is made while the toolkit loads its platform, and the accessibility set-up finds it
// ready: the same connection, only sooner.
//
// Only where reaching the bus opens a socket. Where the D-Bus library would start a bus instead
// (no bus known, or an address that starts one), it forks, and a fork while the main thread works
// may leave the child waiting forever for a lock the main thread held (the sanitizers' allocator,
// for one); there the toolkit connects at its own time, while the main thread waits for it.

#include <QString>
#include <QThread>
#include <memory>

namespace chomper {

// The session bus's address as the D-Bus library finds it: its variable, else the user's bus in
// the runtime folder; empty where none is known.
QString SessionBusAddress();

// Every way the address offers opens a socket; none starts a process ("autolaunch:",
// "unixexec:").
bool OnlySockets(const QString& address);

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
