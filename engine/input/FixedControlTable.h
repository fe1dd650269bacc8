// The 138 fixed input codes: one per mouse button, key, joystick button and joystick axis direction.
#pragma once

#include <array>

namespace lumora
{
// Codes the engine itself reacts to; the rest are only ever looked up by table.
namespace FixedControlCode
{
constexpr int None = 0;
constexpr int Mouse1 = 1;
constexpr int Escape = 4;
constexpr int F1 = 5;
constexpr int F2 = 6;
constexpr int F12 = 16;
constexpr int BackSpace = 29;
constexpr int LCtrl = 33;
constexpr int Return = 64;
constexpr int Period = 66;
constexpr int Space = 71;
constexpr int LeftArrow = 75;
constexpr int RightArrow = 76;
constexpr int UpArrow = 77;
constexpr int DownArrow = 78;
constexpr int NumPeriod = 83;
constexpr int Joy1 = 94;
constexpr int Joy4 = 97;
constexpr int Joy32 = 125;
constexpr int JoyLeft = 126;
constexpr int JoyRight = 127;
constexpr int JoyUp = 128;
constexpr int JoyDown = 129;
constexpr int FirstAxis = 126;
constexpr int Count = 138;
} // namespace FixedControlCode

struct FixedControlEntry
{
    int code = 0;
    const char* name = "";
    // Keyboard key (sf::Keyboard::Key), or -1.
    int keyCode = -1;
    // 0 left, 1 right, 2 middle, or -1.
    int mouseButton = -1;
    // 0 X, 1 Y, 2 Z, 3 R, 4 U, 5 V (sf::Joystick::Axis), or -1.
    int joystickAxis = -1;
    bool axisPositive = false;
    // 0 to 31, or -1.
    int joystickButton = -1;
    // Delivered as OnSystemKeyPressed instead of OnControlPressed.
    bool isSystemKey = false;
};

class FixedControlTable
{
public:
    static const FixedControlTable& Get();

    // Null for a code outside 0..137.
    const FixedControlEntry* GetEntry(int code) const;
    // "ERR!" for a code outside 0..137.
    const char* GetName(int code) const;
    bool IsSystemKey(int code) const;

    // The lowest code with this source, or 0 when no entry has it (so Period reports 66, never 83).
    int GetCodeForKey(int keyCode) const;
    int GetCodeForMouseButton(int button) const;
    int GetCodeForJoystickButton(int button) const;

private:
    FixedControlTable();

    std::array<FixedControlEntry, FixedControlCode::Count> entries;
};
} // namespace lumora
