// Turns one window input event into the control event the current state receives.
#include "engine/input/FixedControlEvents.h"

#include "engine/input/IControlEventsFixed.h"
#include "engine/input/FixedControlTable.h"

namespace lumora
{
bool FixedControlEvents::KeyPressed(int keyCode, IControlEventsFixed& target)
{
    const FixedControlTable& table = FixedControlTable::Get();
    // A key the table does not list yields None and is reported as unhandled.
    const int code = table.GetCodeForKey(keyCode);
    if (code == FixedControlCode::None)
        return false;
    // Escape and F1..F12 are flagged in the table as system keys; the None check above keeps code
    // 0, which is also flagged, from reaching this test.
    if (table.IsSystemKey(code))
        target.OnSystemKeyPressed(code);
    else
        target.OnControlPressed(code);
    return true;
}

bool FixedControlEvents::MouseButtonPressed(int button, IControlEventsFixed& target)
{
    // Mouse and joystick buttons are never flagged as system keys, so they always go to
    // OnControlPressed.
    const int code = FixedControlTable::Get().GetCodeForMouseButton(button);
    if (code == FixedControlCode::None)
        return false;
    target.OnControlPressed(code);
    return true;
}

bool FixedControlEvents::JoystickButtonPressed(int button, IControlEventsFixed& target)
{
    const int code = FixedControlTable::Get().GetCodeForJoystickButton(button);
    if (code == FixedControlCode::None)
        return false;
    target.OnControlPressed(code);
    return true;
}

bool FixedControlEvents::TextEntered(std::uint32_t unicode, IControlEventsFixed& target)
{
    // The range check also means the cast to char below keeps the value unchanged.
    if (unicode < 32 || unicode > 127)
        return false;
    target.OnCharacterEntered(static_cast<char>(unicode));
    return true;
}
} // namespace lumora
