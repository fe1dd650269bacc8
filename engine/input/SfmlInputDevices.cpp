// The real keyboard, mouse and joysticks, read through SFML.
#include "engine/input/SfmlInputDevices.h"

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

namespace lumora
{
bool SfmlInputDevices::IsKeyPressed(int keyCode)
{
    // Codes outside SFML's key range, negatives included, read as not pressed rather than being
    // cast to a key SFML does not define.
    if (keyCode < 0 || keyCode >= sf::Keyboard::KeyCount)
        return false;
    return sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(keyCode));
}

bool SfmlInputDevices::IsMouseButtonPressed(int button)
{
    if (button < 0 || button >= sf::Mouse::ButtonCount)
        return false;
    return sf::Mouse::isButtonPressed(static_cast<sf::Mouse::Button>(button));
}

bool SfmlInputDevices::IsJoystickConnected(int joystick)
{
    // The check is done in int against the cast count, so a negative slot is refused here instead
    // of wrapping to a huge unsigned index in the SFML call.
    if (joystick < 0 || joystick >= static_cast<int>(sf::Joystick::Count))
        return false;
    return sf::Joystick::isConnected(static_cast<unsigned>(joystick));
}

bool SfmlInputDevices::IsJoystickButtonPressed(int joystick, int button)
{
    if (joystick < 0 || joystick >= static_cast<int>(sf::Joystick::Count) || button < 0 ||
        button >= static_cast<int>(sf::Joystick::ButtonCount))
        return false;
    return sf::Joystick::isButtonPressed(static_cast<unsigned>(joystick), static_cast<unsigned>(button));
}

float SfmlInputDevices::GetJoystickAxis(int joystick, int axis)
{
    if (joystick < 0 || joystick >= static_cast<int>(sf::Joystick::Count) || axis < 0 ||
        axis >= static_cast<int>(sf::Joystick::AxisCount))
        return 0.0f;
    const auto sfAxis = static_cast<sf::Joystick::Axis>(axis);
    // The range checks above guard the enum cast; an axis this joystick lacks then reads 0, the
    // centre, as the interface promises, instead of whatever SFML reports.
    if (!sf::Joystick::hasAxis(static_cast<unsigned>(joystick), sfAxis))
        return 0.0f;
    return sf::Joystick::getAxisPosition(static_cast<unsigned>(joystick), sfAxis);
}
} // namespace lumora
