#pragma once
// Driving a game window in a widget test: opening it as the launcher does, steps that run inside
// the game's own pumping, and waiting for the window to go.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "gamewindow/frmChomper.h"
#include "tests/common/ModalDialogs.h"

namespace chomper::testing {

// Opens a game window as the launcher does; the help box it shows first is closed at once.
inline QPointer<frmChomper> LoadUp(QString* helpTitle = nullptr, GameOptions options = {})
{
    auto* form = new frmChomper(std::move(options));
    WhenModalShows([helpTitle](QWidget* modal) {
        ASSERT_NE(modal, nullptr) << "LoadUpForm shows the help box first";
        if (helpTitle)
            *helpTitle = modal->windowTitle();
        modal->close();
    });
    form->LoadUpForm();
    return form;
}

// Pumps events until the window has deleted itself; false when it is still there after the time.
inline bool WaitUntilDeleted(const QPointer<frmChomper>& form, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (form && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return form.isNull();
}

inline void CloseAndDelete(QPointer<frmChomper>& form)
{
    if (form)
        form->close();
    EXPECT_TRUE(WaitUntilDeleted(form, 5000));
}

// Steps that run one after another inside whatever event loop is pumping, the game's own
// included: each step is polled until it answers true.
class Script {
public:
    explicit Script(std::vector<std::function<bool()>> stepList) : steps(std::move(stepList))
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (busy || next >= steps.size())
                return;
            busy = true;  // a step may open a box whose own loop polls again
            if (steps[next]())
                ++next;
            busy = false;
        });
        timer.start(10);
    }
    bool Finished() const { return next >= steps.size(); }
    size_t StepsDone() const { return next; }

private:
    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    bool busy = false;
    QTimer timer;
};

template <typename T> T* Control(frmChomper* form, const char* name)
{
    T* control = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

}  // namespace chomper::testing
