// Stand-in mapping from keys, mouse and joystick buttons to fixed control codes.
#include "engine/display/ProvisionalControlMap.h"

#include <SFML/Window/Joystick.hpp>

namespace lumora
{
namespace
{
using Key = sf::Keyboard::Key;

// Pairs one control code with the SFML key that drives it; a key may appear under more than one
// code, but each code appears once.
struct KeyCode
{
    int code;
    Key key;
};

// Kept in code order: the first match wins, as with the full table.
constexpr KeyCode keyCodes[] = {
    {4, Key::Escape},     {5, Key::F1},         {6, Key::F2},        {7, Key::F3},
    {8, Key::F4},         {9, Key::F5},         {10, Key::F6},       {11, Key::F7},
    {12, Key::F8},        {13, Key::F9},        {14, Key::F10},      {15, Key::F11},
    {16, Key::F12},       {17, Key::Num1},      {18, Key::Num2},     {19, Key::Num3},
    {20, Key::Num4},      {21, Key::Num5},      {22, Key::Num6},     {23, Key::Num7},
    {24, Key::Num8},      {25, Key::Num9},      {26, Key::Num0},     {27, Key::Hyphen},
    {28, Key::Equal},     {29, Key::Backspace}, {30, Key::Tab},      {31, Key::LShift},
    {32, Key::Backslash}, {33, Key::LControl},  {34, Key::LAlt},     {35, Key::A},
    {36, Key::B},         {37, Key::C},         {38, Key::D},        {39, Key::E},
    {40, Key::F},         {41, Key::G},         {42, Key::H},        {43, Key::I},
    {44, Key::J},         {45, Key::K},         {46, Key::L},        {47, Key::M},
    {48, Key::N},         {49, Key::O},         {50, Key::P},        {51, Key::Q},
    {52, Key::R},         {53, Key::S},         {54, Key::T},        {55, Key::U},
    {56, Key::V},         {57, Key::W},         {58, Key::X},        {59, Key::Y},
    {60, Key::Z},         {61, Key::LBracket},  {62, Key::RBracket}, {63, Key::Semicolon},
    {64, Key::Enter},     {65, Key::Comma},     {66, Key::Period},   {67, Key::Slash},
    {68, Key::RShift},    {69, Key::RAlt},      {70, Key::RControl}, {71, Key::Space},
    {72, Key::Delete},    {73, Key::PageUp},    {74, Key::PageDown}, {75, Key::Left},
    {76, Key::Right},     {77, Key::Up},        {78, Key::Down},     {79, Key::Divide},
    {80, Key::Multiply},  {81, Key::Subtract},  {82, Key::Add},      {83, Key::Period},
    {84, Key::Numpad0},   {85, Key::Numpad1},   {86, Key::Numpad2},  {87, Key::Numpad3},
    {88, Key::Numpad4},   {89, Key::Numpad5},   {90, Key::Numpad6},  {91, Key::Numpad7},
    {92, Key::Numpad8},   {93, Key::Numpad9},
};

// Codes 1..3 are the mouse buttons, one per SFML button index 0..2, just below the first key code
// 4.
constexpr int firstMouseCode = 1;
constexpr int mouseButtonCount = 3;
// Joystick buttons take codes 94..125, right after the last key code 93; codes 126..137 have no
// source here and so always read as up.
constexpr int firstJoystickButtonCode = 94;
constexpr int joystickButtonCount = 32;

// Reverse lookup by linear scan over the table; key is written only on a match and left untouched
// when false is returned.
bool KeyForCode(int code, Key& key)
{
    for (const KeyCode& entry : keyCodes)
    {
        if (entry.code == code)
        {
            key = entry.key;
            return true;
        }
    }
    return false;
}
} // namespace

// Linear scan in table order, so a key listed under two codes yields the one listed first.
int ProvisionalCodeForKey(sf::Keyboard::Key key)
{
    for (const KeyCode& entry : keyCodes)
    {
        if (entry.key == key)
            return entry.code;
    }
    return 0;
}

// SFML button index plus 1: Left (index 0) gives 1 and Middle (index 2) gives 3; any higher index
// gives 0.
int ProvisionalCodeForMouseButton(sf::Mouse::Button button)
{
    const int index = static_cast<int>(button);
    if (index < 0 || index >= mouseButtonCount)
        return 0;
    return firstMouseCode + index;
}

// Button 5 gives 99; button 32 or higher gives 0 because it would run past the joystick block. The
// parameter is unsigned, so one upper-bound test covers every case.
int ProvisionalCodeForJoystickButton(unsigned int button)
{
    if (button >= static_cast<unsigned int>(joystickButtonCount))
        return 0;
    return firstJoystickButtonCode + static_cast<int>(button);
}

// Code 0 is included alongside 4..16 (Escape, F1..F12), so a key with no code also counts as a
// system code.
bool ProvisionalIsSystemCode(int code)
{
    return code == 0 || (code >= 4 && code <= 16);
}

// Reads device state live rather than from queued events, testing the mouse block, then the
// joystick block, then the key table.
bool ProvisionalIsDown(int code)
{
    if (code <= 0 || code >= provisionalCodeCount)
        return false;
    // Subtracting the block start recovers the SFML index, so code 2 asks for mouse button index
    // 1.
    if (code >= firstMouseCode && code < firstMouseCode + mouseButtonCount)
        return sf::Mouse::isButtonPressed(static_cast<sf::Mouse::Button>(code - firstMouseCode));
    // Only joystick 0 is polled; code 100 asks for its button 6.
    if (code >= firstJoystickButtonCode && code < firstJoystickButtonCode + joystickButtonCount)
        return sf::Joystick::isButtonPressed(0, static_cast<unsigned int>(code - firstJoystickButtonCode));
    // A code inside 1..137 that is in neither block and not in the table reaches here and reads as
    // up.
    Key key;
    if (KeyForCode(code, key))
        return sf::Keyboard::isKeyPressed(key);
    return false;
}

float ProvisionalAnalogue(int code)
{
    return ProvisionalIsDown(code) ? 1.0f : 0.0f;
}
} // namespace lumora
