// Window input events become the right control event: system keys apart, unknown inputs dropped.
#include "engine/input/FixedControlEvents.h"

#include "engine/input/IControlEventsFixed.h"

#include <SFML/Window/Keyboard.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using lumora::FixedControlEvents;

// Logs each callback as "kind code" text, so one vector shows both the order and which callback
// ran.
struct Recorder : lumora::IControlEventsFixed
{
    std::vector<std::string> events;
    void OnControlPressed(int code) override { events.push_back("control " + std::to_string(code)); }
    void OnSystemKeyPressed(int code) override { events.push_back("system " + std::to_string(code)); }
    void OnCharacterEntered(char ch) override { events.push_back(std::string("char ") + ch); }
};

TEST(FixedControlEventsTest, EachInputReachesTheStateAsOneEvent)
{
    Recorder r;
    // Escape and F12 go to OnSystemKeyPressed with codes 4 and 16; L Ctrl and Period go to
    // OnControlPressed as 33 and 66.
    EXPECT_TRUE(FixedControlEvents::KeyPressed(sf::Keyboard::Escape, r));
    EXPECT_TRUE(FixedControlEvents::KeyPressed(sf::Keyboard::F12, r));
    EXPECT_TRUE(FixedControlEvents::KeyPressed(sf::Keyboard::LControl, r));
    EXPECT_TRUE(FixedControlEvents::KeyPressed(sf::Keyboard::Period, r));
    // Mouse button 0 becomes code 1 and joystick button 7 becomes code 101.
    EXPECT_TRUE(FixedControlEvents::MouseButtonPressed(0, r));
    EXPECT_TRUE(FixedControlEvents::JoystickButtonPressed(7, r));
    EXPECT_TRUE(FixedControlEvents::TextEntered('a', r));
    // Code 127 is still passed on as a character, while 8, 13, 31, 128, 0xE9 and 0x20AC below are
    // refused.
    EXPECT_TRUE(FixedControlEvents::TextEntered(127, r));
    const std::vector<std::string> expected = {
        "system 4",  "system 16",   "control 33", "control 66",
        "control 1", "control 101", "char a",     std::string("char \x7f")};
    EXPECT_EQ(expected, r.events);

    r.events.clear();
    // Each refused input returns false and reaches no callback, which the empty log checks.
    EXPECT_FALSE(FixedControlEvents::KeyPressed(sf::Keyboard::Unknown, r));
    EXPECT_FALSE(FixedControlEvents::KeyPressed(sf::Keyboard::Quote, r));
    EXPECT_FALSE(FixedControlEvents::MouseButtonPressed(4, r));
    EXPECT_FALSE(FixedControlEvents::JoystickButtonPressed(40, r));
    for (std::uint32_t unicode : {8u, 13u, 31u, 128u, 0xE9u, 0x20ACu})
        EXPECT_FALSE(FixedControlEvents::TextEntered(unicode, r)) << unicode;
    EXPECT_TRUE(r.events.empty());
}
} // namespace
