// Binding table and custom controls: binding rules, per-frame states, dead zone and names.
#include "engine/input/CustomControlManager.h"

#include "engine/input/IControlStatesFixed.h"
#include "engine/system/IGameConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace
{
using lumora::CustomControlManager;
using lumora::CustomControlResource;

struct FakeControlStates : lumora::IControlStatesFixed
{
    std::map<int, float> analogue; // code -> 0..1; down when >= 0.5
    // Both readers check count first, so reading an unset code never inserts it into the map.
    bool IsDown(int code) override { return analogue.count(code) && analogue[code] >= 0.5f; }
    float GetAnalogue(int code) override { return analogue.count(code) ? analogue[code] : 0.0f; }
    float GetMouseX() override { return 0; }
    float GetMouseY() override { return 0; }
    void SetMousePosition(float, float) override {}
};

// Records what is stored and how often the profile would be saved.
struct FakeConfig : lumora::IGameConfig
{
    std::map<std::string, int> values;
    // Incremented once per SetInt that does not defer saving.
    int saves = 0;
    int GetInt(const char* key, int defaultValue) const override
    {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
    int GetInt(const char* key) const override { return GetInt(key, 0); }
    // String settings are never stored; every read returns the caller's default.
    const char* GetString(const char*, const char* defaultValue) const override { return defaultValue; }
    const char* GetString(const char* key) const override { return GetString(key, ""); }
    bool SetInt(const char* key, int value, bool deferSave) override
    {
        values[key] = value;
        saves += deferSave ? 0 : 1;
        return true;
    }
    bool SetString(const char*, const char*, bool) override { return true; }
};

// The game's own registration: a keyboard and a joystick control per action.
class CustomControlsTest : public ::testing::Test
{
protected:
    // Declared before manager so the stream already exists when manager is built with a pointer to
    // it; table then binds to that manager's resource, so member order matters here.
    std::ostringstream log;
    CustomControlManager manager{&log};
    CustomControlResource& table = manager.GetResource();
    FakeControlStates states;
    FakeConfig config;

    void SetUp() override
    {
        // Each row is the default code and the name id for the identifier at that index; rows 0-6
        // and 7-13 use the same name ids 0 to 6, so a keyboard control and a joystick control
        // share each action's name.
        const int defaults[14][2] = {{77, 0},  {78, 1},  {75, 2},  {76, 3},  {33, 4}, {34, 5}, {100, 6},
                                     {128, 0}, {129, 1}, {126, 2}, {127, 3}, {94, 4}, {95, 5}, {101, 6}};
        // Must come before Initialise: an id at or past the allocated count is refused and logged,
        // as InitialisingBeyondTheTableLogsOneLine shows.
        table.AllocateIdentifiers(14);
        for (int id = 0; id < 14; ++id)
            table.Initialise(id, defaults[id][0], defaults[id][1]);
        manager.SetControlStates(&states);
        manager.SetEngineConfig(&config);
    }
};

TEST_F(CustomControlsTest, BindingTakesTheCodeFromWhicheverControlHeldIt)
{
    table.SetCode(11, 71);
    table.SetCode(4, 71);
    EXPECT_EQ(71, table.GetCode(4));
    EXPECT_EQ(0, table.GetCode(11));
    EXPECT_STREQ("<none>", manager.GetControlName(11));
    EXPECT_STREQ("Space", manager.GetControlName(4));

    // Rebinding a control to its own code keeps it.
    table.SetCode(4, 71);
    EXPECT_EQ(71, table.GetCode(4));

    // Restores each identifier's Initialise code, including the one 11 lost to the steal.
    table.ResetToDefaults();
    EXPECT_EQ(33, table.GetCode(4));
    EXPECT_EQ(94, table.GetCode(11));
}

TEST_F(CustomControlsTest, OutOfRangeIdsAndCodesAreHarmless)
{
    // 14 is one past the last allocated id, so it is as out of range as -1.
    for (int id : {-1, 14, 1000})
    {
        table.SetCode(id, 33);
        EXPECT_EQ(0, table.GetCode(id));
        EXPECT_EQ(-1, table.GetNameId(id));
        EXPECT_FALSE(manager.WasPressed(id));
        EXPECT_FALSE(manager.IsDown(id));
        EXPECT_FLOAT_EQ(0.0f, manager.GetAnalogue(id));
        EXPECT_STREQ("<none>", manager.GetControlName(id));
    }
    EXPECT_EQ(33, table.GetCode(4)); // not stolen by the ignored calls

    // A negative code binds nothing; a code beyond the table is kept, so a profile keeps what it says,
    // but it has no name of its own (the fixed controls read it as never down).
    table.SetCode(2, -5);
    EXPECT_EQ(0, table.GetCode(2));
    EXPECT_STREQ("<none>", manager.GetControlName(2));
    // 138 is the first code with no fixed-control entry; such codes are still stored but are named
    // "ERR!".
    for (int code : {138, 99999})
    {
        table.SetCode(2, code);
        EXPECT_EQ(code, table.GetCode(2));
        EXPECT_STREQ("ERR!", manager.GetControlName(2));
        table.SetCode(9, code);
        EXPECT_EQ(0, table.GetCode(2)) << "a kept code still moves to the control bound last";
        EXPECT_EQ(code, table.GetCode(9));
    }
    // None of the rejected ids or codes writes to the log.
    EXPECT_TRUE(log.str().empty());
}

TEST_F(CustomControlsTest, InitialisingBeyondTheTableLogsOneLine)
{
    // Id 14 equals the allocated size, so it is rejected, and the message names both the id and
    // the size.
    table.Initialise(14, 71, 3);
    EXPECT_EQ(
        "Unable to initialise custom control resource id 14. Custom Control Resource array allocation not "
        "sufficient (size: 14). Ensure AllocateIdentifiers called with maximum custom control resource "
        "ID.\n",
        log.str());
    EXPECT_EQ(-1, table.GetNameId(14));
    EXPECT_EQ(6, table.GetNameId(13));

    // A negative count leaves an empty table rather than failing.
    table.AllocateIdentifiers(-3);
    EXPECT_EQ(0, table.GetCount());
}

TEST_F(CustomControlsTest, UpdateRecordsDownAndTheFrameItWentDown)
{
    const int fire = 4; // L Ctrl
    struct Frame
    {
        bool held;
        bool isDown, wasPressed;
    };
    // Each row is one Update: IsDown follows the key, and WasPressed is true only on the frame it
    // went from up to down, e.g. the second and fifth rows.
    const Frame frames[] = {{false, false, false},
                            {true, true, true},
                            {true, true, false},
                            {false, false, false},
                            {true, true, true}};
    for (const Frame& f : frames)
    {
        if (f.held)
            states.analogue[33] = 1.0f;
        else
            states.analogue.erase(33);
        // Update samples the states; table.IsDown reports that sample until the next Update.
        table.Update();
        EXPECT_EQ(f.isDown, table.IsDown(fire));
        EXPECT_EQ(f.wasPressed, manager.WasPressed(fire));
        EXPECT_EQ(f.held, manager.IsDown(fire));
    }

    // Without control states every control reads up.
    manager.SetControlStates(nullptr);
    table.Update();
    EXPECT_FALSE(table.IsDown(fire));
    EXPECT_FALSE(manager.IsDown(fire));
}

TEST_F(CustomControlsTest, DeadZoneIsClampedStoredAndSaved)
{
    EXPECT_FLOAT_EQ(10.0f, manager.GetDeadZone()); // nothing stored yet
    struct Case
    {
        float set;
        int stored;
    };
    // Worked: 25.9 is truncated to 25, 150 is clamped to 100, -4 becomes 0, and 0.5 truncates to
    // 0.
    const Case cases[] = {{25.9f, 25}, {150.0f, 100}, {-4.0f, 0}, {0.5f, 0}};
    for (const Case& c : cases)
    {
        manager.SetDeadZone(c.set);
        EXPECT_EQ(c.stored, config.values["GameControllerDeadZone"]) << c.set;
        EXPECT_FLOAT_EQ(static_cast<float>(c.stored), manager.GetDeadZone());
    }
    manager.ResetDeadZone();
    EXPECT_EQ(10, config.values["GameControllerDeadZone"]);
    // Four SetDeadZone calls and one ResetDeadZone each save once, without deferring.
    EXPECT_EQ(5, config.saves);
}

TEST_F(CustomControlsTest, AnalogueIsRescaledPastTheDeadZone)
{
    const int right = 10; // Joy Right
    struct Case
    {
        int deadZone;
        float reading;
        float expected;
    };
    // Worked: with dead zone 10, a reading of 0.55 becomes (0.55 - 0.10) / (1 - 0.10) = 0.5;
    // readings at or below 0.10 give 0, and 1.0 stays 1.0.
    const Case cases[] = {
        {10, 0.55f, 0.5f},
        {10, 0.10f, 0.0f},
        {10, 0.05f, 0.0f},
        {10, 1.0f, 1.0f},
        {0, 0.3f, 0.3f},
        {100, 1.0f, 0.0f},
        {100, 0.5f, 0.0f},
        // Values a hand-edited profile may hold: the dead zone is taken as 0 or 100.
        {-50, 0.0f, 0.0f},
        {-50, 0.4f, 0.4f},
        {250, 1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.deadZone << " " << c.reading);
        // The stored value is written straight into config here, and GetAnalogue picks it up
        // without any SetDeadZone call.
        config.values["GameControllerDeadZone"] = c.deadZone;
        // SetUp binds identifier 10 to code 127, so this is the reading it sees.
        states.analogue[127] = c.reading;
        EXPECT_NEAR(c.expected, manager.GetAnalogue(right), 1e-6);
    }

    // A digital source reads full once down.
    config.values["GameControllerDeadZone"] = 30;
    states.analogue[33] = 1.0f;
    EXPECT_FLOAT_EQ(1.0f, manager.GetAnalogue(4));
}

TEST(CustomControlManagerWithoutProfileTest, KeepsTheDeadZoneInMemory)
{
    // No log stream, config or control states: SetDeadZone has to keep the value itself.
    CustomControlManager manager;
    manager.SetDeadZone(20.0f);
    EXPECT_FLOAT_EQ(20.0f, manager.GetDeadZone());
    EXPECT_FLOAT_EQ(0.0f, manager.GetAnalogue(0)); // no control states: nothing held
}
} // namespace
