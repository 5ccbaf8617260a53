#include "app/SessionBusAhead.h"

#include <QDBusConnection>
#include <QStringList>
#include <QtGlobal>
#include <sys/stat.h>
#include <unistd.h>

namespace chomper {

QString SessionBusAddress()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    // The library takes this one only if it is a socket of the user's own.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return QString();
    const QByteArray socket = runtime + "/bus";
    struct stat status {};
    if (stat(socket.constData(), &status) != 0 || !S_ISSOCK(status.st_mode) || status.st_uid != getuid())
        return QString();
    return QStringLiteral("unix:path=") + QString::fromLocal8Bit(socket);
}

bool OnlySockets(const QString& address)
{
    const QStringList ways = address.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (ways.isEmpty())
        return false;
    for (const QString& way : ways) {
        if (!way.startsWith(QLatin1String("unix:")) && !way.startsWith(QLatin1String("tcp:"))
            && !way.startsWith(QLatin1String("nonce-tcp:")))
            return false;
    }
    return true;
}

SessionBusAhead::SessionBusAhead()
{
    if (!OnlySockets(SessionBusAddress()))
        return;
    // The toolkit keeps the first session-bus connection asked for, made or not, for everyone after.
    connecting.reset(QThread::create([] { QDBusConnection::sessionBus(); }));
    connecting->start();
}

SessionBusAhead::~SessionBusAhead()
{
    if (connecting)
        connecting->wait();
}

}  // namespace chomper
