// Turns one window input event into the control event the current state receives.
#pragma once

#include <cstdint>

namespace lumora
{
class IControlEventsFixed;

class FixedControlEvents
{
public:
    // Each returns false when the input has no fixed code (or, for text, is not printable) and
    // nothing was delivered.
    // System keys (Escape, F1..F12) arrive as OnSystemKeyPressed, every other key as OnControlPressed.
    static bool KeyPressed(int keyCode, IControlEventsFixed& target);
    static bool MouseButtonPressed(int button, IControlEventsFixed& target);
    // A button of the joystick that plays (the display passes on only joystick 0's buttons).
    static bool JoystickButtonPressed(int button, IControlEventsFixed& target);
    // Characters 32..127 only.
    static bool TextEntered(std::uint32_t unicode, IControlEventsFixed& target);
};
} // namespace lumora
