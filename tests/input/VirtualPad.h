#pragma once
// SDL's virtual joysticks, for tests and benchmarks of the game pads.

#include <SDL.h>

namespace chomper::testing {

// A pad of SDL's own, plugged in while it lives, with every button and axis of a game controller,
// numbered as SDL numbers them. Of the game-controller type SDL maps it by itself; as a joystick of
// no known type only a mapping makes it a game controller.
class VirtualPad {
public:
    explicit VirtualPad(SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                        const char* name = "Virtual pad")
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = static_cast<Uint16>(type);
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick = SDL_JoystickOpen(index);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // False when SDL could not make the pad (SDL_GetError says why).
    bool IsPlugged() const { return joystick != nullptr; }

    void Button(SDL_GameControllerButton button, bool bDown)
    {
        SDL_JoystickSetVirtualButton(joystick, button, bDown ? SDL_PRESSED : SDL_RELEASED);
    }
    void Stick(int16_t x, int16_t y)
    {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, y);
    }
    void Unplug()
    {
        if (joystick == nullptr)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == id)
                SDL_JoystickDetachVirtual(index);
    }

private:
    SDL_Joystick* joystick = nullptr;
};

}  // namespace chomper::testing
