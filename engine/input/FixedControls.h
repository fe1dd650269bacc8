// Live state of every fixed control, read from the keyboard, the mouse and joystick 0.
#pragma once

#include "engine/input/IInputDevices.h"

#include <memory>

namespace lumora
{
// Joystick 0 is the first controller connected, whatever device slot it occupies: it stays chosen
// while it is connected, and when it goes the lowest connected slot takes over.
class FixedControls
{
public:
    // Reads the real devices.
    FixedControls();
    // Reads devices, which must outlive this object.
    explicit FixedControls(IInputDevices& devices);
    ~FixedControls();

    // False for a code outside 1..137; by the entry's source: key, mouse button, joystick 0's button,
    // or an axis direction deflected at least halfway.
    bool IsDown(int code);
    // 0.0 to 1.0: an axis direction's proportional deflection, else 1.0 while the source is down.
    float GetAnalogue(int code);

    // Joystick 0's axis, -100 to 100; 0 when no joystick is connected.
    float GetJoystickAxis(int axis);
    // Device slot of joystick 0, or -1 when none is connected.
    int GetJoystick();

    // The display calls these on the window's joystick connection events, so a controller plugged in
    // or out while the game runs is taken up at once.
    void OnJoystickConnected(int slot);
    void OnJoystickDisconnected(int slot);

private:
    int FindFirstConnected();

    std::unique_ptr<IInputDevices> ownedDevices;
    IInputDevices& devices;
    int joystick = -1;
};
} // namespace lumora
