#include "app/TerminationSignals.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "services/WayOut.h"

namespace chomper {

namespace {

// A handler may do next to nothing; it tells the event loop through a pipe, which wakes it.
int signalPipe[2] = {-1, -1};
volatile sig_atomic_t bOnTheWayOut = 0;

constexpr std::array kEndingSignals = {SIGTERM, SIGINT, SIGHUP};

void NoteSignal(int signalNumber)
{
    // A second signal: whoever sent it will not wait for the way out, so the program ends at once,
    // as that signal ends a program that does not catch it.
    if (bOnTheWayOut) {
        signal(signalNumber, SIG_DFL);
        raise(signalNumber);
        return;
    }
    bOnTheWayOut = 1;
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

// Every window is asked, as a window manager asks each at a logout: a game window that defers its
// close until its game has unwound must not keep the others open (QApplication::closeAllWindows
// stops at the first window that does not close at once).
void CloseEveryWindow()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            windows.append(widget);
    for (const QPointer<QWidget>& window : windows)
        if (window && window->isVisible())
            window->close();
}

}  // namespace

void CloseAllWindowsOnTerminationSignals()
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (read(signalPipe[0], bytes, sizeof bytes) > 0) {}
        // The boxes first: each only tells its loop to return, and no box opens after them.
        LeaveProgram();
        CloseEveryWindow();
    });
    struct sigaction action = {};
    action.sa_handler = &NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kEndingSignals)
        sigaction(signalNumber, &action, nullptr);
}

}  // namespace chomper
