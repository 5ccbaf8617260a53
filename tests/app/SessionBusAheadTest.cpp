// The session bus is connected ahead only where reaching it opens a socket: where the D-Bus
// library would start a bus it forks, which must not happen beside a busy main thread.
#include "app/SessionBusAhead.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace chomper {
namespace {

TEST(SessionBusAheadTest, OnlyAddressesThatOpenSocketsAreReachedAhead)
{
    const struct {
        const char* address;
        bool bOnlySockets;
    } cases[] = {
        {"unix:path=/run/user/1000/bus", true},
        {"unix:abstract=/tmp/dbus-Xx1,guid=0123", true},
        {"unix:path=/a;tcp:host=localhost,port=4000", true},
        {"", false},
        {"autolaunch:", false},
        {"unix:path=/run/user/1000/bus;autolaunch:", false},
        {"unixexec:path=/usr/bin/ssh,argv1=host", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnlySockets(QString::fromLatin1(c.address)), c.bOnlySockets) << c.address;
}

// Sets a variable, or unsets it, for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* variable, std::optional<QByteArray> value) : name(variable)
    {
        if (qEnvironmentVariableIsSet(name))
            previous = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (previous)
            qputenv(name, *previous);
        else
            qunsetenv(name);
    }

private:
    const char* name;
    std::optional<QByteArray> previous;
};

TEST(SessionBusAheadTest, TheAddressIsTheVariableElseTheSocketInTheRuntimeFolder)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray folder = QFile::encodeName(runtime.path());
    {
        const ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:abstract=/tmp/x"));
        const ScopedVariable folderVariable("XDG_RUNTIME_DIR", folder);
        EXPECT_EQ(SessionBusAddress(), QStringLiteral("unix:abstract=/tmp/x"));
    }
    const ScopedVariable noAddress("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    {
        const ScopedVariable noFolder("XDG_RUNTIME_DIR", std::nullopt);
        EXPECT_EQ(SessionBusAddress(), QString());
    }
    const ScopedVariable folderVariable("XDG_RUNTIME_DIR", folder);
    // Nothing there, then a plain file: the library would start a bus.
    EXPECT_EQ(SessionBusAddress(), QString());
    QFile plain(runtime.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(SessionBusAddress(), QString());
    ASSERT_TRUE(plain.remove());

    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    const QByteArray path = folder + "/bus";
    ASSERT_LT(static_cast<size_t>(path.size()), sizeof name.sun_path);
    std::copy(path.begin(), path.end(), name.sun_path);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&name), sizeof name), 0);
    EXPECT_EQ(SessionBusAddress(), QStringLiteral("unix:path=") + runtime.path() + QStringLiteral("/bus"));
    close(listening);
}

}  // namespace
}  // namespace chomper
