#pragma once
// A window manager's close of a window that a box stands in front of. The toolkit drops a close
// of a window that a modal box blocks; here it is carried out: the window's own boxes end as their
// Escape would (see services/WayOut.h), then the window closes as a close always closes it. A box
// of one window does not keep another one open: a close of the launcher while a game's box is up
// closes the launcher, and the game goes on. Only on X11; elsewhere nothing.

#include <QAbstractNativeEventFilter>
#include <cstdint>

namespace chomper {

class CloseBehindBox : public QAbstractNativeEventFilter {
public:
    // The application object exists already.
    CloseBehindBox();
    ~CloseBehindBox() override;
    CloseBehindBox(const CloseBehindBox&) = delete;
    CloseBehindBox& operator=(const CloseBehindBox&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    uint32_t protocolsAtom = 0;
    uint32_t deleteWindowAtom = 0;
};

}  // namespace chomper
