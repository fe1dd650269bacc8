// Fixed control table: names, sources, system flags and the lookups the display uses for events.
#include "engine/input/FixedControlTable.h"

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>

using lumora::FixedControlEntry;
using lumora::FixedControlTable;

namespace
{
// The shared table instance; every test here reads it and none changes it.
const FixedControlTable& table = FixedControlTable::Get();

TEST(FixedControlTableTest, KeyLookupsReportTheLowestCodeAndItsSystemFlag)
{
    struct Case
    {
        sf::Keyboard::Key key;
        int code;
        const char* name;
        bool system;
    };
    // Each key maps to the listed code, that code names back to the key, and only Escape and F1 to
    // F12 carry the system flag.
    const Case cases[] = {
        {sf::Keyboard::Escape, 4, "Escape", true},
        {sf::Keyboard::F1, 5, "F1", true},
        {sf::Keyboard::F12, 16, "F12", true},
        {sf::Keyboard::Num1, 17, "1", false},
        {sf::Keyboard::Num0, 26, "0", false},
        {sf::Keyboard::Hyphen, 27, "-", false},
        {sf::Keyboard::Backslash, 32, "\\", false},
        {sf::Keyboard::LControl, 33, "L Ctrl", false},
        {sf::Keyboard::A, 35, "A", false},
        {sf::Keyboard::Z, 60, "Z", false},
        {sf::Keyboard::Enter, 64, "Return", false},
        {sf::Keyboard::Period, 66, ".", false},
        {sf::Keyboard::Space, 71, "Space", false},
        {sf::Keyboard::PageDown, 74, "Page Down", false},
        {sf::Keyboard::Left, 75, "Left Arrow", false},
        {sf::Keyboard::Down, 78, "Down Arrow", false},
        {sf::Keyboard::Divide, 79, "Num /", false},
        {sf::Keyboard::Numpad0, 84, "Num 0", false},
        {sf::Keyboard::Numpad9, 93, "Num 9", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.code, table.GetCodeForKey(c.key));
        EXPECT_STREQ(c.name, table.GetName(c.code));
        EXPECT_EQ(c.system, table.IsSystemKey(c.code));
    }
    // Keys with no entry, and the "unknown" key, report nothing.
    EXPECT_EQ(0, table.GetCodeForKey(sf::Keyboard::Tilde));
    EXPECT_EQ(0, table.GetCodeForKey(sf::Keyboard::Unknown));
    // The keypad's period shares the main period key; its entry is named but never reported.
    EXPECT_STREQ("Num .", table.GetName(83));
    EXPECT_EQ(sf::Keyboard::Period, table.GetEntry(83)->keyCode);
}

TEST(FixedControlTableTest, MouseAndJoystickLookups)
{
    // Mouse buttons 0 and 2 map to codes 1 and 3; button 3 has no entry.
    EXPECT_EQ(1, table.GetCodeForMouseButton(0));
    EXPECT_EQ(3, table.GetCodeForMouseButton(2));
    EXPECT_EQ(0, table.GetCodeForMouseButton(3));
    // Joystick button n maps to 94 + n for n from 0 to 31, e.g. button 6 to 100 ("Joy7"); 32 and
    // -1 give 0.
    EXPECT_EQ(94, table.GetCodeForJoystickButton(0));
    EXPECT_STREQ("Joy7", table.GetName(table.GetCodeForJoystickButton(6)));
    EXPECT_EQ(125, table.GetCodeForJoystickButton(31));
    EXPECT_EQ(0, table.GetCodeForJoystickButton(32));
    EXPECT_EQ(0, table.GetCodeForJoystickButton(-1));
}

TEST(FixedControlTableTest, AxisRowsMapToAxesAndDirections)
{
    struct Case
    {
        int code;
        const char* name;
        int axis;
        bool positive;
    };
    // The negative direction takes the lower code of a pair, e.g. 126 and 127 for X, 136 and 137
    // for R; JoyRZ reads the R axis and JoyRX the U axis.
    const Case cases[] = {
        {126, "Joy Left", sf::Joystick::X, false}, {129, "Joy Down", sf::Joystick::Y, true},
        {131, "JoyZ +", sf::Joystick::Z, true},    {132, "JoyRX -", sf::Joystick::U, false},
        {135, "JoyRY +", sf::Joystick::V, true},   {136, "JoyRZ -", sf::Joystick::R, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const FixedControlEntry* entry = table.GetEntry(c.code);
        ASSERT_NE(nullptr, entry);
        EXPECT_STREQ(c.name, entry->name);
        EXPECT_EQ(c.axis, entry->joystickAxis);
        EXPECT_EQ(c.positive, entry->axisPositive);
    }
}

TEST(FixedControlTableTest, EveryEntryButNoneHasExactlyOneSourceAndAUniqueName)
{
    std::set<std::string> names;
    // Walks every declared code: each needs an entry whose code matches its index, exactly one
    // input source (code 0 has none), a name no other entry uses, and a system flag only on 0 and
    // 4 to 16.
    for (int code = 0; code < lumora::FixedControlCode::Count; ++code)
    {
        const FixedControlEntry* entry = table.GetEntry(code);
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ(code, entry->code);
        // A field below 0 marks an unused source, so summing the comparisons counts the sources an
        // entry has.
        const int sources = (entry->keyCode >= 0) + (entry->mouseButton >= 0) + (entry->joystickAxis >= 0) +
                            (entry->joystickButton >= 0);
        EXPECT_EQ(code == 0 ? 0 : 1, sources) << code;
        EXPECT_TRUE(names.insert(entry->name).second) << entry->name;
        EXPECT_EQ(code == 0 || (code >= 4 && code <= 16), entry->isSystemKey) << code;
    }
    EXPECT_STREQ("<none>", table.GetName(0));
}

TEST(FixedControlTableTest, CodesOutsideTheTableHaveNoEntry)
{
    // -1 and 138 sit just outside the table on each side; all three codes get no entry, the name
    // "ERR!" and no system flag.
    for (int code : {-1, 138, 100000})
    {
        EXPECT_EQ(nullptr, table.GetEntry(code));
        EXPECT_STREQ("ERR!", table.GetName(code));
        EXPECT_FALSE(table.IsSystemKey(code));
    }
}
} // namespace
