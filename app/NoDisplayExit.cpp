#include "app/NoDisplayExit.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>
#include <vector>

namespace chomper {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

QByteArray Described(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return QByteArray(name) + " is not set";
    return QByteArray(name) + "=" + value;
}

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The platform plugin's last word when no window system answered.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        const QByteArray line =
            "chomper-valdoro: cannot open a display (" + Described("DISPLAY") + ", "
            + Described("WAYLAND_DISPLAY")
            + "): start it on a desktop, or set DISPLAY or WAYLAND_DISPLAY to a running one\n";
        std::fputs(line.constData(), stderr);
        _exit(1);
    }
    if (type == QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    held.push_back({type, QByteArray(context.category), text});
}

}  // namespace

NoDisplayExit::NoDisplayExit() { previousHandler = qInstallMessageHandler(HoldOrExit); }

NoDisplayExit::~NoDisplayExit()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
}

}  // namespace chomper
