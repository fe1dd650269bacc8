// Live fixed controls over scripted devices: sources, thresholds, joystick choice and axis press events.
#include "engine/input/FixedControls.h"

#include "engine/input/IControlEventsFixed.h"
#include "engine/input/JoystickAxisPressStates.h"
#include "engine/input/FakeInputDevices.h"

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace
{
using lumora::FixedControls;
using lumora::JoystickAxisPressStates;
using lumora_test::FakeInputDevices;

class FixedControlsTest : public ::testing::Test
{
protected:
    FakeInputDevices devices;
    // Built over the fake devices, so every query reads the sets and axes the test fills in.
    FixedControls controls{devices};
};

TEST_F(FixedControlsTest, EachSourceReadsItsDevice)
{
    // LControl gives code 33, mouse button 1 gives 2 (Mouse2), and joystick button 6 on slot 0
    // gives 100 (Joy7); the neighbouring codes stay up.
    devices.keys.insert(sf::Keyboard::LControl);
    devices.mouseButtons.insert(1);
    devices.connected[0] = true;
    devices.joystickButtons[0].insert(6);

    EXPECT_TRUE(controls.IsDown(33));  // L Ctrl
    EXPECT_FALSE(controls.IsDown(34)); // L Alt
    EXPECT_TRUE(controls.IsDown(2));   // Mouse2
    EXPECT_FALSE(controls.IsDown(1));
    EXPECT_TRUE(controls.IsDown(100)); // Joy7
    EXPECT_FALSE(controls.IsDown(101));
    // Digital sources read 1 when down and 0 when up.
    EXPECT_FLOAT_EQ(1.0f, controls.GetAnalogue(33));
    EXPECT_FLOAT_EQ(0.0f, controls.GetAnalogue(34));
    EXPECT_FLOAT_EQ(1.0f, controls.GetAnalogue(100));
}

TEST_F(FixedControlsTest, CodesOutsideTheTableAreNeverDown)
{
    // Escape is held, so a stray mapping of any of these codes to a key would show up as down.
    devices.keys.insert(sf::Keyboard::Escape);
    // Code 0 has no source, and negative codes or codes from 138 up have no entry, so none of them
    // ever reads down or non-zero.
    for (int code : {0, -1, -1000, 138, 1 << 30})
    {
        EXPECT_FALSE(controls.IsDown(code)) << code;
        EXPECT_FLOAT_EQ(0.0f, controls.GetAnalogue(code)) << code;
    }
}

TEST_F(FixedControlsTest, AxisDirectionsHoldFromHalfDeflectionAndReadProportionally)
{
    devices.connected[0] = true;
    struct Case
    {
        float x;
        bool leftDown, rightDown;
        float leftAnalogue, rightAnalogue;
    };
    // Axis values run from -100 to 100: a direction reads |x| / 100 when the stick points its way
    // and 0 otherwise, and it is down from 50; e.g. -40 gives Left 0.4 but not down, and 49.9
    // gives Right 0.499, still up.
    const Case cases[] = {
        {0.0f, false, false, 0.0f, 0.0f},    {-40.0f, false, false, 0.4f, 0.0f},
        {-50.0f, true, false, 0.5f, 0.0f},   {-100.0f, true, false, 1.0f, 0.0f},
        {49.9f, false, false, 0.0f, 0.499f}, {50.0f, false, true, 0.0f, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        devices.axes[0][sf::Joystick::X] = c.x;
        EXPECT_EQ(c.leftDown, controls.IsDown(126));
        EXPECT_EQ(c.rightDown, controls.IsDown(127));
        EXPECT_NEAR(c.leftAnalogue, controls.GetAnalogue(126), 1e-5);
        EXPECT_NEAR(c.rightAnalogue, controls.GetAnalogue(127), 1e-5);
    }
    // JoyRZ reads the R axis, JoyRX the U axis.
    devices.axes[0][sf::Joystick::X] = 0.0f;
    devices.axes[0][sf::Joystick::R] = 80.0f;
    EXPECT_TRUE(controls.IsDown(137));
    EXPECT_FALSE(controls.IsDown(133));
}

TEST_F(FixedControlsTest, JoystickZeroIsTheFirstConnectedControllerInAnySlot)
{
    // No slot is connected, so there is no joystick and joystick codes read up.
    EXPECT_EQ(-1, controls.GetJoystick());
    EXPECT_FALSE(controls.IsDown(94));

    // A controller that was present before anything asked is found without an event.
    devices.connected[3] = true;
    devices.joystickButtons[3].insert(0);
    // The first query scans the slots and settles on 3, the only one connected.
    EXPECT_EQ(3, controls.GetJoystick());
    EXPECT_TRUE(controls.IsDown(94));

    // A second controller in a lower slot does not take over while the first stays.
    devices.connected[0] = true;
    controls.OnJoystickConnected(0);
    EXPECT_EQ(3, controls.GetJoystick());

    // Unplugging the first hands over to the one still connected.
    devices.connected[3] = false;
    controls.OnJoystickDisconnected(3);
    // Slot 0 is used now, and its button set is empty, so 94 (button 0) reads up even though slot
    // 3 had it held.
    EXPECT_EQ(0, controls.GetJoystick());
    EXPECT_FALSE(controls.IsDown(94));

    devices.connected[0] = false;
    controls.OnJoystickDisconnected(0);
    EXPECT_EQ(-1, controls.GetJoystick());
    devices.connected[5] = true;
    // Once every other slot is gone, a connect event picks the new slot 5.
    controls.OnJoystickConnected(5);
    EXPECT_EQ(5, controls.GetJoystick());
}

struct RecordingEvents : lumora::IControlEventsFixed
{
    std::vector<int> pressed;
    void OnControlPressed(int code) override { pressed.push_back(code); }
    // System keys are stored negated, so they cannot be mistaken for control presses with the same
    // number.
    void OnSystemKeyPressed(int code) override { pressed.push_back(-code); }
    void OnCharacterEntered(char) override {}
};

class JoystickAxisPressStatesTest : public FixedControlsTest
{
protected:
    JoystickAxisPressStates presses;
    RecordingEvents events;

    // Only slot 1 is connected, so it is the joystick that Process reads.
    void SetUp() override { devices.connected[1] = true; }
    void Axis(int axis, float v) { devices.axes[1][axis] = v; }
    // Clears the log, runs one Process pass and returns only the codes that this pass reported.
    std::vector<int> Pass()
    {
        events.pressed.clear();
        presses.Process(controls, events);
        return events.pressed;
    }
};

TEST_F(JoystickAxisPressStatesTest, APastTheThresholdPressesOnceUntilReleased)
{
    // A deflection of 33 never presses but 34 or 40 does; the press is reported through
    // OnControlPressed well before IsDown counts the axis as down at 50.
    Axis(sf::Joystick::X, -33.0f);
    EXPECT_TRUE(Pass().empty());
    Axis(sf::Joystick::X, -40.0f);
    EXPECT_EQ(std::vector<int>{126}, Pass());
    EXPECT_FALSE(controls.IsDown(126)); // held for queries only from -50
    EXPECT_TRUE(Pass().empty());
    Axis(sf::Joystick::X, -100.0f);
    EXPECT_TRUE(Pass().empty());
    // IsHeld takes the row index, which is the code minus 126, so 0 is Joy Left.
    EXPECT_TRUE(presses.IsHeld(0));

    // Dropping back to 33 releases the row without an event, and the next push past it presses
    // again.
    Axis(sf::Joystick::X, -33.0f);
    EXPECT_TRUE(Pass().empty());
    EXPECT_FALSE(presses.IsHeld(0));
    Axis(sf::Joystick::X, -34.0f);
    EXPECT_EQ(std::vector<int>{126}, Pass());
}

TEST_F(JoystickAxisPressStatesTest, OnePressOrReleasePerPassInRowOrder)
{
    Axis(sf::Joystick::X, 60.0f);
    Axis(sf::Joystick::Y, 60.0f);
    Axis(sf::Joystick::V, -90.0f);
    // Three rows past the threshold come out one per pass, in code order 127, 129, 134, and after
    // that nothing while they stay held.
    EXPECT_EQ(std::vector<int>{127}, Pass());
    EXPECT_EQ(std::vector<int>{129}, Pass());
    EXPECT_EQ(std::vector<int>{134}, Pass());
    EXPECT_TRUE(Pass().empty());

    // Releasing X uses up a pass, so the new Z press waits for the next one.
    Axis(sf::Joystick::X, 0.0f);
    Axis(sf::Joystick::Z, 50.0f);
    // Row 1 (code 127) is released in this pass, and 131 is pressed on the next one.
    EXPECT_TRUE(Pass().empty());
    EXPECT_FALSE(presses.IsHeld(1));
    EXPECT_EQ(std::vector<int>{131}, Pass());
}

TEST_F(JoystickAxisPressStatesTest, UnpluggingReleasesHeldRows)
{
    Axis(sf::Joystick::Y, -70.0f);
    EXPECT_EQ(std::vector<int>{128}, Pass());
    devices.connected[1] = false;
    controls.OnJoystickDisconnected(1);
    // After the disconnect, the held row 2 (code 128) is released on the next pass with no event.
    EXPECT_TRUE(Pass().empty());
    EXPECT_FALSE(presses.IsHeld(2));
}
} // namespace
