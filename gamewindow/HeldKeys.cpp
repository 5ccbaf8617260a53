#include "gamewindow/HeldKeys.h"

#include <QKeyEvent>

#include "gamewindow/VirtualKeys.h"

namespace chomper {

void HeldKeys::Track(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return;
    const int16_t vkCode = VirtualKeyFromQt(event.key());
    if (vkCode <= 0)
        return;
    if (event.type() == QEvent::KeyPress)
        held.set(static_cast<size_t>(vkCode));
    else if (event.type() == QEvent::KeyRelease)
        held.reset(static_cast<size_t>(vkCode));
}

void HeldKeys::ReleaseAll() { held.reset(); }

bool HeldKeys::IsHeld(int16_t vkCode) const
{
    return vkCode > 0 && static_cast<size_t>(vkCode) < held.size() && held.test(static_cast<size_t>(vkCode));
}

}  // namespace chomper
