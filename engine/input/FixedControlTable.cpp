// The 138 fixed input codes: one per mouse button, key, joystick button and joystick axis direction.
#include "engine/input/FixedControlTable.h"

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>

namespace lumora
{
namespace
{
using K = sf::Keyboard;

// One keyboard row: the display name and the sf::Keyboard key that drives it.
struct KeyRow
{
    const char* name;
    int key;
};

// Codes 4 to 93, in code order.
const KeyRow keyRows[] = {
    {"Escape", K::Escape},
    {"F1", K::F1},
    {"F2", K::F2},
    {"F3", K::F3},
    {"F4", K::F4},
    {"F5", K::F5},
    {"F6", K::F6},
    {"F7", K::F7},
    {"F8", K::F8},
    {"F9", K::F9},
    {"F10", K::F10},
    {"F11", K::F11},
    {"F12", K::F12},
    {"1", K::Num1},
    {"2", K::Num2},
    {"3", K::Num3},
    {"4", K::Num4},
    {"5", K::Num5},
    {"6", K::Num6},
    {"7", K::Num7},
    {"8", K::Num8},
    {"9", K::Num9},
    {"0", K::Num0},
    {"-", K::Hyphen},
    {"=", K::Equal},
    {"BackSpace", K::Backspace},
    {"Tab", K::Tab},
    {"L Shift", K::LShift},
    {"\\", K::Backslash},
    {"L Ctrl", K::LControl},
    {"L Alt", K::LAlt},
    {"A", K::A},
    {"B", K::B},
    {"C", K::C},
    {"D", K::D},
    {"E", K::E},
    {"F", K::F},
    {"G", K::G},
    {"H", K::H},
    {"I", K::I},
    {"J", K::J},
    {"K", K::K},
    {"L", K::L},
    {"M", K::M},
    {"N", K::N},
    {"O", K::O},
    {"P", K::P},
    {"Q", K::Q},
    {"R", K::R},
    {"S", K::S},
    {"T", K::T},
    {"U", K::U},
    {"V", K::V},
    {"W", K::W},
    {"X", K::X},
    {"Y", K::Y},
    {"Z", K::Z},
    {"[", K::LBracket},
    {"]", K::RBracket},
    {";", K::Semicolon},
    {"Return", K::Enter},
    {",", K::Comma},
    {".", K::Period},
    {"/", K::Slash},
    {"R Shift", K::RShift},
    {"R Alt", K::RAlt},
    {"R Ctrl", K::RControl},
    {"Space", K::Space},
    {"Delete", K::Delete},
    {"Page Up", K::PageUp},
    {"Page Down", K::PageDown},
    {"Left Arrow", K::Left},
    {"Right Arrow", K::Right},
    {"Up Arrow", K::Up},
    {"Down Arrow", K::Down},
    {"Num /", K::Divide},
    {"Num *", K::Multiply},
    {"Num -", K::Subtract},
    {"Num +", K::Add},
    // The keyboard layer has no separate keypad decimal key; this entry shares the period key, and
    // lookups report the lower code.
    {"Num .", K::Period},
    {"Num 0", K::Numpad0},
    {"Num 1", K::Numpad1},
    {"Num 2", K::Numpad2},
    {"Num 3", K::Numpad3},
    {"Num 4", K::Numpad4},
    {"Num 5", K::Numpad5},
    {"Num 6", K::Numpad6},
    {"Num 7", K::Numpad7},
    {"Num 8", K::Numpad8},
    {"Num 9", K::Numpad9},
};
// The constructor assigns codes by position, so adding or removing a key row would shift every
// later code and overfill or underfill the fixed-size entries array.
static_assert(sizeof(keyRows) / sizeof(keyRows[0]) == 90, "codes 4 to 93 are keys");

// Names for joystick buttons 0..31, which become codes 94 to 125.
const char* const joyButtonNames[32] = {
    "Joy1",  "Joy2",  "Joy3",  "Joy4",  "Joy5",  "Joy6",  "Joy7",  "Joy8",  "Joy9",  "Joy10", "Joy11",
    "Joy12", "Joy13", "Joy14", "Joy15", "Joy16", "Joy17", "Joy18", "Joy19", "Joy20", "Joy21", "Joy22",
    "Joy23", "Joy24", "Joy25", "Joy26", "Joy27", "Joy28", "Joy29", "Joy30", "Joy31", "Joy32"};

// One axis direction: the sf::Joystick axis and whether it counts that axis's positive or negative
// side.
struct AxisRow
{
    const char* name;
    int axis;
    bool positive;
};

// Codes 126 to 137, in code order.
const AxisRow axisRows[] = {
    {"Joy Left", sf::Joystick::X, false}, {"Joy Right", sf::Joystick::X, true},
    {"Joy Up", sf::Joystick::Y, false},   {"Joy Down", sf::Joystick::Y, true},
    {"JoyZ -", sf::Joystick::Z, false},   {"JoyZ +", sf::Joystick::Z, true},
    {"JoyRX -", sf::Joystick::U, false},  {"JoyRX +", sf::Joystick::U, true},
    {"JoyRY -", sf::Joystick::V, false},  {"JoyRY +", sf::Joystick::V, true},
    {"JoyRZ -", sf::Joystick::R, false},  {"JoyRZ +", sf::Joystick::R, true},
};
// With 1 + 3 + 90 + 32 + 12 entries the constructor fills exactly the 138 slots of entries; these
// asserts keep that sum true.
static_assert(sizeof(axisRows) / sizeof(axisRows[0]) == 12, "codes 126 to 137 are axis directions");
} // namespace

const FixedControlTable& FixedControlTable::Get()
{
    // Built on the first call and shared afterwards; the language runs this initialisation once
    // even with concurrent callers.
    static const FixedControlTable table;
    return table;
}

FixedControlTable::FixedControlTable()
{
    int code = 0;
    // Hands out the next slot in order and stamps it with its code, so the order of the loops
    // below fixes which code each source receives.
    auto next = [&]() -> FixedControlEntry&
    {
        FixedControlEntry& entry = entries[code];
        entry.code = code;
        ++code;
        return entry;
    };

    // Code 0 is the unbound entry; every source field stays -1.
    next().name = "<none>";
    const char* const mouseNames[3] = {"Mouse1", "Mouse2", "Mouse3"};
    for (int button = 0; button < 3; ++button)
    {
        FixedControlEntry& entry = next();
        entry.name = mouseNames[button];
        entry.mouseButton = button;
    }
    for (const KeyRow& row : keyRows)
    {
        FixedControlEntry& entry = next();
        entry.name = row.name;
        entry.keyCode = row.key;
    }
    // Joystick buttons take codes 94 to 125, right after the 90 key codes.
    for (int button = 0; button < 32; ++button)
    {
        FixedControlEntry& entry = next();
        entry.name = joyButtonNames[button];
        entry.joystickButton = button;
    }
    // Axis directions take the last 12 codes, 126 to 137, matching FixedControlCode::FirstAxis.
    for (const AxisRow& row : axisRows)
    {
        FixedControlEntry& entry = next();
        entry.name = row.name;
        entry.joystickAxis = row.axis;
        entry.axisPositive = row.positive;
    }

    // Code 0 is flagged as a system key too; lookups that yield 0 stop in FixedControlEvents
    // before the flag is read.
    entries[FixedControlCode::None].isSystemKey = true;
    // Codes 4 to 16: Escape and F1..F12.
    for (int c = FixedControlCode::Escape; c <= FixedControlCode::F12; ++c)
        entries[c].isSystemKey = true;
}

const FixedControlEntry* FixedControlTable::GetEntry(int code) const
{
    // Any code outside the array gives null instead of an out-of-range read.
    if (code < 0 || code >= FixedControlCode::Count)
        return nullptr;
    return &entries[code];
}

const char* FixedControlTable::GetName(int code) const
{
    const FixedControlEntry* entry = GetEntry(code);
    return entry ? entry->name : "ERR!";
}

bool FixedControlTable::IsSystemKey(int code) const
{
    const FixedControlEntry* entry = GetEntry(code);
    return entry && entry->isSystemKey;
}

int FixedControlTable::GetCodeForKey(int keyCode) const
{
    // -1 marks an entry without a key, so a negative input is answered with 0 directly instead of
    // being compared with those entries.
    if (keyCode < 0)
        return 0;
    // Scans all 138 entries in code order and returns the first match.
    for (const FixedControlEntry& entry : entries)
        if (entry.keyCode == keyCode)
            return entry.code;
    return 0;
}

int FixedControlTable::GetCodeForMouseButton(int button) const
{
    if (button < 0)
        return 0;
    // Same scan over mouse buttons; with three buttons, any value above 2 falls through to 0.
    for (const FixedControlEntry& entry : entries)
        if (entry.mouseButton == button)
            return entry.code;
    return 0;
}

int FixedControlTable::GetCodeForJoystickButton(int button) const
{
    if (button < 0)
        return 0;
    // Buttons above 31 have no entry and return 0, which FixedControlEvents treats as unhandled.
    for (const FixedControlEntry& entry : entries)
        if (entry.joystickButton == button)
            return entry.code;
    return 0;
}
} // namespace lumora
