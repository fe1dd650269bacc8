// Stand-in mapping from keys, mouse and joystick buttons to fixed control codes until the full table exists.
#pragma once

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

namespace lumora
{
// Codes run 0..137; 0 means "no control". The numbering is the fixed control table's, so callers keep
// working unchanged when this file is replaced by the table's lookups.
constexpr int provisionalCodeCount = 138;

// First code whose key matches (so Period gives 66, never the keypad's 83); 0 when the key has none.
int ProvisionalCodeForKey(sf::Keyboard::Key key);
int ProvisionalCodeForMouseButton(sf::Mouse::Button button);
int ProvisionalCodeForJoystickButton(unsigned int button);
// Escape and F1..F12 reach states as system keys.
bool ProvisionalIsSystemCode(int code);
// Live state of the code's key, mouse button or joystick 0 button; false for 0 and codes out of range.
bool ProvisionalIsDown(int code);
// 1.0 when ProvisionalIsDown, else 0.0 (joystick axes are not mapped here).
float ProvisionalAnalogue(int code);
} // namespace lumora
