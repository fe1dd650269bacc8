// Raw device reads behind the fixed controls, so their logic runs in tests without real devices.
#pragma once

namespace lumora
{
class IInputDevices
{
public:
    virtual ~IInputDevices() = default;
    virtual bool IsKeyPressed(int keyCode) = 0;
    virtual bool IsMouseButtonPressed(int button) = 0;
    // Joystick slots 0 .. JoystickSlots - 1.
    virtual bool IsJoystickConnected(int joystick) = 0;
    virtual bool IsJoystickButtonPressed(int joystick, int button) = 0;
    // -100 to 100; 0 for an axis the joystick does not have.
    virtual float GetJoystickAxis(int joystick, int axis) = 0;

    static constexpr int JoystickSlots = 8;
};
} // namespace lumora
