#pragma once
// Qt's key codes turned into the virtual-key codes the game's rules and commands speak.

#include <cstdint>

namespace chomper {

// Letters, digits, arrows, function keys and the common control keys get their virtual-key code;
// any other key gives 0, which the key commands treat as "some other key".
int16_t VirtualKeyFromQt(int qtKey);

}  // namespace chomper
