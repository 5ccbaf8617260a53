// A frame's wait on a real X server (tests/e2e/event_pump_x11.sh runs it under Xvfb and a window
// manager): what another client makes the server send the window during the sleep (a key, an
// expose, a close) is handled at the deadline, and a sleep that nothing came during makes no pass.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

#include "services/EventPump.h"

namespace chomper {
namespace {

using namespace std::chrono_literals;

// What the window has been sent, as its toolkit window gets it.
struct Seen : QObject {
    int keys = 0;
    int exposes = 0;
    int closes = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        keys += event->type() == QEvent::KeyPress;
        exposes += event->type() == QEvent::Expose;
        closes += event->type() == QEvent::Close;
        return false;
    }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Another client of the server: what it asks is done by the time Send returns.
class OtherClient {
public:
    OtherClient() : connection(xcb_connect(nullptr, nullptr)) {}
    ~OtherClient() { xcb_disconnect(connection); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    void Key(xcb_window_t window)
    {
        xcb_key_press_event_t press{};
        press.response_type = XCB_KEY_PRESS;
        press.detail = 38;  // a letter key in the server's usual map
        press.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        press.event = window;
        press.same_screen = 1;
        SendEvent(window, XCB_EVENT_MASK_KEY_PRESS, &press);
    }
    void Expose(xcb_window_t window)
    {
        xcb_clear_area(connection, 1, window, 0, 0, 0, 0);
        Sync();
    }
    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom(connection, "WM_PROTOCOLS");
        message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        SendEvent(window, XCB_EVENT_MASK_NO_EVENT, &message);
    }

private:
    template <typename Event> void SendEvent(xcb_window_t window, uint32_t mask, const Event* event)
    {
        static_assert(sizeof(Event) == 32);
        xcb_send_event(connection, 0, window, mask, reinterpret_cast<const char*>(event));
        Sync();
    }
    void Sync()
    {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    xcb_connection_t* connection;
};

// A shown window the server knows, with nothing left pending for it.
class ShownWindow {
public:
    ShownWindow()
    {
        widget.resize(200, 150);
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.windowHandle()->installEventFilter(&seen);
        QTest::qWait(200);
        seen.keys = seen.exposes = seen.closes = 0;
    }
    xcb_window_t Id() const { return static_cast<xcb_window_t>(widget.winId()); }
    const Seen& Events() const { return seen; }

private:
    QWidget widget;
    Seen seen;
};

// The dispatcher wakes for each pass.
int PassesDuring(const std::function<void()>& run)
{
    int passes = 0;
    QObject counter;
    QObject::connect(QAbstractEventDispatcher::instance(),
                     &QAbstractEventDispatcher::awake,
                     &counter,
                     [&passes] { ++passes; });
    run();
    return passes;
}

TEST(EventPumpOnX11, WhatTheServerSendsDuringAFramesSleepIsHandledAtItsDeadline)
{
    const struct {
        const char* name;
        void (OtherClient::*send)(xcb_window_t);
        int Seen::*count;
    } cases[] = {
        {"a key", &OtherClient::Key, &Seen::keys},
        {"an expose", &OtherClient::Expose, &Seen::exposes},
        {"a close", &OtherClient::Close, &Seen::closes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownWindow window;
        EventPump pump;
        OtherClient other;
        const auto deadline = TickClock::now() + 80ms;
        std::jthread sender([&] {
            std::this_thread::sleep_for(20ms);
            (other.*c.send)(window.Id());
        });
        pump.RunAtFrame(deadline);
        sender.join();
        EXPECT_GE(TickClock::now(), deadline) << "the wait ended early";
        EXPECT_GE(window.Events().*c.count, 1) << "not handled at the deadline";
    }
}

TEST(EventPumpOnX11, AFramesSleepThatNothingCameDuringMakesNoPass)
{
    const ShownWindow window;
    EventPump pump;
    for (int i = 0; i < 3; ++i)
        pump.RunPending();
    const int passes = PassesDuring([&pump] {
        auto deadline = TickClock::now() + 30ms;
        for (int frame = 0; frame < 5; ++frame, deadline += 30ms)
            pump.RunAtFrame(deadline);
    });
    EXPECT_EQ(passes, 0);
}

}  // namespace
}  // namespace chomper

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
