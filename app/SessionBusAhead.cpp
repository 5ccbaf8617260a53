#include "app/SessionBusAhead.h"

#include <QDBusConnection>

namespace chomper {

// The toolkit keeps the first session-bus connection asked for, made or not, for everyone after.
SessionBusAhead::SessionBusAhead() : connecting(QThread::create([] { QDBusConnection::sessionBus(); }))
{
    connecting->start();
}

SessionBusAhead::~SessionBusAhead() { connecting->wait(); }

}  // namespace chomper
