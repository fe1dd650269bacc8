// Scriptable keyboard, mouse and joysticks for the fixed-control tests.
#pragma once

#include "engine/input/IInputDevices.h"

#include <array>
#include <set>

namespace lumora_test
{
// Devices the test fills in directly; joysticks start disconnected, and a disconnected slot reads
// no buttons and zero axes whatever its sets hold. Slots and axes are read through at(), so a slot
// past JoystickSlots or an axis past 7 throws std::out_of_range.
class FakeInputDevices : public lumora::IInputDevices
{
public:
    std::set<int> keys;
    std::set<int> mouseButtons;
    std::array<bool, JoystickSlots> connected{};
    std::array<std::set<int>, JoystickSlots> joystickButtons;
    std::array<std::array<float, 8>, JoystickSlots> axes{};

    bool IsKeyPressed(int keyCode) override { return keys.count(keyCode) != 0; }
    bool IsMouseButtonPressed(int button) override { return mouseButtons.count(button) != 0; }
    bool IsJoystickConnected(int joystick) override { return connected.at(joystick); }
    bool IsJoystickButtonPressed(int joystick, int button) override
    {
        return connected.at(joystick) && joystickButtons.at(joystick).count(button) != 0;
    }
    float GetJoystickAxis(int joystick, int axis) override
    {
        return connected.at(joystick) ? axes.at(joystick).at(axis) : 0.0f;
    }
};
} // namespace lumora_test
