#pragma once
// What a game pad's controls stand for on the keyboard, the same for every pad SDL knows.

#include <SDL_gamecontroller.h>
#include <cstdint>

namespace chomper {

// The arrow keys, as bits of one mask, so that several can be held at once as on a keyboard.
enum ArrowBit : uint8_t { kArrowLeft = 1, kArrowUp = 2, kArrowRight = 4, kArrowDown = 8 };

// The radius of the left stick's dead zone, a quarter of the way out (SDL's axes run to +-32767):
// a deflection inside the circle holds no arrow, in any direction. A worn stick rests a little
// off centre; a deliberate push goes far past it.
inline constexpr int kStickDeadZone = 8000;

// The arrow the left stick holds: none inside the dead zone, else the one of the stronger axis
// (a tie goes to the vertical one). SDL's y axis grows downwards.
uint8_t ArrowOfStick(int16_t x, int16_t y);

// The arrow a D-pad button holds; 0 for any other button.
uint8_t ArrowOfButton(SDL_GameControllerButton button);

// The Qt key a button presses: Start is P, Back is Escape, South (A / Cross) is Enter, East
// (B / Circle) is Escape but only in a box (a dialog has the focus), North (Y / Triangle) is F1
// and West (X / Square) F3. 0 when the button means nothing there. D-pad buttons are arrows: see
// ArrowOfButton.
int KeyOfButton(SDL_GameControllerButton button, bool bInBox);

// The Qt key of one arrow bit.
int KeyOfArrow(uint8_t arrow);

}  // namespace chomper
