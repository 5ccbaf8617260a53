#include "input/GamepadMapping.h"

#include <Qt>
#include <cstdlib>

namespace chomper {

uint8_t ArrowOfStick(int16_t x, int16_t y)
{
    const int64_t across = std::abs(static_cast<int64_t>(x));
    const int64_t down = std::abs(static_cast<int64_t>(y));
    if (across * across + down * down < int64_t{kStickDeadZone} * kStickDeadZone)
        return 0;
    if (across > down)
        return x < 0 ? kArrowLeft : kArrowRight;
    return y < 0 ? kArrowUp : kArrowDown;
}

uint8_t ArrowOfButton(SDL_GameControllerButton button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kArrowLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kArrowUp;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kArrowRight;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kArrowDown;
    default: return 0;
    }
}

int KeyOfButton(SDL_GameControllerButton button, bool bInBox)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_START: return Qt::Key_P;
    case SDL_CONTROLLER_BUTTON_BACK: return Qt::Key_Escape;
    case SDL_CONTROLLER_BUTTON_A: return Qt::Key_Return;
    case SDL_CONTROLLER_BUTTON_B: return bInBox ? Qt::Key_Escape : 0;
    case SDL_CONTROLLER_BUTTON_Y: return Qt::Key_F1;
    case SDL_CONTROLLER_BUTTON_X: return Qt::Key_F3;
    default: return 0;
    }
}

int KeyOfArrow(uint8_t arrow)
{
    switch (arrow) {
    case kArrowLeft: return Qt::Key_Left;
    case kArrowUp: return Qt::Key_Up;
    case kArrowRight: return Qt::Key_Right;
    case kArrowDown: return Qt::Key_Down;
    default: return 0;
    }
}

}  // namespace chomper
