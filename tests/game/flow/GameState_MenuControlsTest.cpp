// Checks the controls menu against the pilot's file: OK keeps what was chosen, Cancel leaves the profile as
// the menu found it with nothing written, and the dead zone survives a visit through the bar.
#include "game/flow/GameState_MenuControls.h"

#include "tests/game/flow/MenuTestFixture.h"

#include <functional>
#include <string>

namespace
{
namespace code = lumora::FixedControlCode;
// The W key's fixed code; W is not one the engine itself reacts to.
constexpr int keyW = 57;

class GameState_MenuControlsTest : public menu_test::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // What the menu binds must be what the pilot's file gets, as in the game.
        services.UseProfileControls();
        host.UseControls(&services.profiles.GetCustomControls());
        RegisterControls();
        MakePilots({"Ace"});
    }

    GameState_MenuControls& Controls() { return *static_cast<GameState_MenuControls*>(states.MenuControls); }
    lumora::ICustomControlResource& Bindings() { return *services.GetCustomControlResource(); }
    float StoredDeadZone() { return services.GetCustomControls()->GetDeadZone(); }

    // Opens the menu as the main menu does.
    void Open()
    {
        host.Enter(states.MenuMain);
        host.ChangeState(states.MenuControls, 0.8f, 55.0f, false);
        ASSERT_EQ(host.current, states.MenuControls);
    }
    // Rebinds one control through its capture dialog.
    void Rebind(int id, int fixedCode)
    {
        Click(Controls(), Controls().bindings[id]);
        ASSERT_NE(host.current, states.MenuControls) << "the capture dialog did not open";
        host.current->OnControlPressed(fixedCode);
        ASSERT_EQ(host.current, states.MenuControls);
    }
    // The bar set where the player would drag it to show this dead zone.
    void DragDeadZoneTo(int percent)
    {
        Controls().deadZoneBar.SetValue(static_cast<float>(percent) / 30.0f * 100.0f);
    }
    void PressOk()
    {
        Click(Controls(), Controls().okButton);
        ASSERT_EQ(host.current, states.MenuMain) << Message();
    }
};

TEST_F(GameState_MenuControlsTest, OkWritesTheBindingsAndTheDeadZone)
{
    Open();
    Rebind(0, keyW);
    DragDeadZoneTo(20);
    PressOk();
    const std::string file = ReadPilotFile("Ace");
    EXPECT_NE(file.find("\n0=57\n"), std::string::npos) << file;
    EXPECT_NE(file.find("GameControllerDeadZone=20\n"), std::string::npos) << file;
}

// Up bound to W and a dead zone of 20 are saved; then the menu is opened again, something is changed, and
// the player backs ou
TEST_F(GameState_MenuControlsTest, CancelLeavesTheProfileAsTheMenuFoundItAndWritesNothing)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"Reset to Defaults", [this] { Click(Controls(), Controls().resetButton); }},
        {"a rebinding that takes another control's key", [this] { Rebind(3, keyW); }},
        {"a rebinding, then Reset to Defaults",
         [this]
         {
             Rebind(11, code::Space);
             Click(Controls(), Controls().resetButton);
         }},
        {"the dead-zone bar moved", [this] { DragDeadZoneTo(5); }},
    };
    Open();
    Rebind(0, keyW);
    DragDeadZoneTo(20);
    PressOk();
    const std::string saved = ReadPilotFile("Ace");
    int savedCodes[GameState_MenuControls::bindingCount];
    for (int i = 0; i < GameState_MenuControls::bindingCount; ++i)
        savedCodes[i] = Bindings().GetCode(i);

    for (const Case& c : cases)
        for (bool escape : {true, false})
        {
            SCOPED_TRACE(testing::Message() << c.name << (escape ? ", Escape" : ", Cancel"));
            Open();
            c.change();
            EXPECT_EQ(saved, ReadPilotFile("Ace")) << "written before OK";
            if (escape)
                Controls().OnSystemKeyPressed(code::Escape);
            else
                Click(Controls(), Controls().cancelButton);
            EXPECT_EQ(host.current, states.MenuMain);
            EXPECT_EQ(saved, ReadPilotFile("Ace"));
            for (int i = 0; i < GameState_MenuControls::bindingCount; ++i)
                EXPECT_EQ(savedCodes[i], Bindings().GetCode(i)) << "binding " << i;
            EXPECT_FLOAT_EQ(20.0f, StoredDeadZone());
        }
}

TEST_F(GameState_MenuControlsTest, ResetToDefaultsIsKeptByOk)
{
    Open();
    Rebind(0, keyW);
    DragDeadZoneTo(25);
    PressOk();
    Open();
    Click(Controls(), Controls().resetButton);
    PressOk();
    EXPECT_EQ(code::UpArrow, Bindings().GetCode(0));
    EXPECT_FLOAT_EQ(10.0f, StoredDeadZone());
    const std::string file = ReadPilotFile("Ace");
    EXPECT_NE(file.find("\n0=77\n"), std::string::npos) << file;
    EXPECT_NE(file.find("GameControllerDeadZone=10\n"), std::string::npos) << file;
}

// The bar shows whole percentages of the 0..30 range, so most dead zones fall between two of its steps.
TEST_F(GameState_MenuControlsTest, EveryDeadZoneSurvivesAVisit)
{
    for (int percent = 0; percent <= 30; ++percent)
    {
        SCOPED_TRACE(percent);
        // Untouched: OK keeps the stored value.
        services.GetCustomControls()->SetDeadZone(static_cast<float>(percent));
        Open();
        PressOk();
        EXPECT_FLOAT_EQ(static_cast<float>(percent), StoredDeadZone());

        // Dragged there from elsewhere: the bar's nearest step reads back as the same value.
        services.GetCustomControls()->SetDeadZone(percent < 15 ? 30.0f : 0.0f);
        Open();
        DragDeadZoneTo(percent);
        PressOk();
        EXPECT_FLOAT_EQ(static_cast<float>(percent), StoredDeadZone());
        EXPECT_NE(ReadPilotFile("Ace").find("GameControllerDeadZone=" + std::to_string(percent) + "\n"),
                  std::string::npos);
    }
    // A value the bar cannot show (written by hand) is kept while the bar is not moved.
    services.GetCustomControls()->SetDeadZone(50.0f);
    Open();
    PressOk();
    EXPECT_FLOAT_EQ(50.0f, StoredDeadZone());
}
} // namespace
