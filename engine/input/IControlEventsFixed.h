// Control events delivered to the current game state.
#pragma once

namespace lumora
{
class IControlEventsFixed
{
public:
    virtual ~IControlEventsFixed() = default;
    // A fixed control code became pressed: key, mouse button, joystick button or axis direction.
    virtual void OnControlPressed(int code) = 0;
    // A key flagged as a system key (Escape, F1..F12); code 4 (Escape) means cancel.
    virtual void OnSystemKeyPressed(int code) = 0;
    // A printable character, 32..127.
    virtual void OnCharacterEntered(char ch) = 0;
};
} // namespace lumora
