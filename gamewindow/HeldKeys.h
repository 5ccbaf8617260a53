#pragma once
// Which keys are held down at this moment, kept from a window's key press and release events.

#include <bitset>
#include <cstdint>

class QKeyEvent;

namespace chomper {

class HeldKeys {
public:
    // Auto-repeated presses and releases are ignored: the key stays held until really let go.
    void Track(const QKeyEvent& event);
    // The window lost the keyboard: it will not see the releases, so nothing counts as held.
    void ReleaseAll();
    bool IsHeld(int16_t vkCode) const;

private:
    std::bitset<256> held;
};

}  // namespace chomper
