// Live state of every fixed control, read from the keyboard, the mouse and joystick 0.
#include "engine/input/FixedControls.h"

#include "engine/input/FixedControlTable.h"
#include "engine/input/SfmlInputDevices.h"

namespace lumora
{
namespace
{
// Axis directions count as held from half deflection.
constexpr float AxisHeldThreshold = 50.0f;
} // namespace

FixedControls::FixedControls() : ownedDevices(new SfmlInputDevices), devices(*ownedDevices)
{
}

FixedControls::FixedControls(IInputDevices& devices) : devices(devices)
{
}

FixedControls::~FixedControls() = default;

int FixedControls::FindFirstConnected()
{
    for (int slot = 0; slot < IInputDevices::JoystickSlots; ++slot)
        if (devices.IsJoystickConnected(slot))
            return slot;
    return -1;
}

int FixedControls::GetJoystick()
{
    // Devices present before the window opened send no connection event, so look whenever none is chosen.
    if (joystick < 0 || !devices.IsJoystickConnected(joystick))
        joystick = FindFirstConnected();
    return joystick;
}

void FixedControls::OnJoystickConnected(int slot)
{
    if (joystick < 0 || !devices.IsJoystickConnected(joystick))
        joystick = devices.IsJoystickConnected(slot) ? slot : FindFirstConnected();
}

void FixedControls::OnJoystickDisconnected(int slot)
{
    if (slot == joystick || joystick < 0 || !devices.IsJoystickConnected(joystick))
        joystick = FindFirstConnected();
}

float FixedControls::GetJoystickAxis(int axis)
{
    const int slot = GetJoystick();
    if (slot < 0)
        return 0.0f;
    return devices.GetJoystickAxis(slot, axis);
}

bool FixedControls::IsDown(int code)
{
    if (code <= FixedControlCode::None)
        return false;
    const FixedControlEntry* entry = FixedControlTable::Get().GetEntry(code);
    if (!entry)
        return false;
    if (entry->keyCode >= 0)
        return devices.IsKeyPressed(entry->keyCode);
    if (entry->mouseButton >= 0)
        return devices.IsMouseButtonPressed(entry->mouseButton);
    if (entry->joystickButton >= 0)
    {
        const int slot = GetJoystick();
        return slot >= 0 && devices.IsJoystickButtonPressed(slot, entry->joystickButton);
    }
    if (entry->joystickAxis >= 0)
    {
        const float v = GetJoystickAxis(entry->joystickAxis);
        return entry->axisPositive ? v >= AxisHeldThreshold : v <= -AxisHeldThreshold;
    }
    return false;
}

float FixedControls::GetAnalogue(int code)
{
    const FixedControlEntry* entry = FixedControlTable::Get().GetEntry(code);
    if (!entry || code == FixedControlCode::None)
        return 0.0f;
    if (entry->joystickAxis >= 0)
    {
        const float v = GetJoystickAxis(entry->joystickAxis);
        float a = 0.0f;
        if (!entry->axisPositive && v < 0.0f)
            a = -v / 100.0f;
        else if (entry->axisPositive && v > 0.0f)
            a = v / 100.0f;
        // A driver reporting beyond full deflection must not push callers past their range.
        return a > 1.0f ? 1.0f : a;
    }
    return IsDown(code) ? 1.0f : 0.0f;
}
} // namespace lumora
