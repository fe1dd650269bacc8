// The real keyboard, mouse and joysticks, read through SFML.
#pragma once

#include "engine/input/IInputDevices.h"

namespace lumora
{
class SfmlInputDevices : public IInputDevices
{
public:
    bool IsKeyPressed(int keyCode) override;
    bool IsMouseButtonPressed(int button) override;
    bool IsJoystickConnected(int joystick) override;
    bool IsJoystickButtonPressed(int joystick, int button) override;
    float GetJoystickAxis(int joystick, int axis) override;
};
} // namespace lumora
