// Checks the options and start-new-game menus: values applied while dragged, Cancel restoring all three,
// and a new game started at the checked difficulty and mode.
#include "game/flow/GameState_MenuOptions.h"

#include "game/flow/GameState_MenuStartNewGame.h"
#include "tests/engine/system/ScopedFileSizeLimit.h"
#include "tests/game/flow/MenuTestFixture.h"

#include <string>

namespace
{
namespace code = lumora::FixedControlCode;

// Fixture giving typed access to the options and start-new-game menus; both casts rely on the
// states the shared fixture registered.
class GameState_MenuOptionsTest : public menu_test::MenuTest
{
protected:
    GameState_MenuOptions& Options() { return *static_cast<GameState_MenuOptions*>(states.MenuOptions); }
    GameState_MenuStartNewGame& NewGame()
    {
        return *static_cast<GameState_MenuStartNewGame*>(states.MenuStartNewGame);
    }
};

TEST_F(GameState_MenuOptionsTest, BarsApplyAtOnceAndCancelRestoresAllThree)
{
    MakePilots({"Ace"});
    // The same run is done twice, ending with OK then Escape; the starting values are set again at
    // the top of each pass so the second does not begin from the first one's result.
    for (bool keep : {true, false})
    {
        SCOPED_TRACE(keep ? "OK" : "Cancel");
        services.soundPlayer.soundVolume = 70.0f;
        services.soundPlayer.musicVolume = 60.0f;
        services.viewSettings.SetBrightness(50.0f);
        host.Enter(states.MenuOptions);
        EXPECT_FLOAT_EQ(Options().soundBar.GetValue(), 70.0f);
        EXPECT_FLOAT_EQ(Options().musicBar.GetValue(), 60.0f);
        EXPECT_FLOAT_EQ(Options().brightnessBar.GetValue(), 50.0f);

        // Left and right on each bar, as the keyboard does.
        Options().SetFocus(&Options().soundBar);
        // Each arrow press moves a bar by one: two Left presses take sound from 70 to 68, and one
        // Right below takes music from 60 to 61.
        Options().OnControlPressed(code::LeftArrow);
        Options().OnControlPressed(code::LeftArrow);
        EXPECT_FLOAT_EQ(services.soundPlayer.soundVolume, 68.0f) << "the sound volume changes while dragged";
        Options().SetFocus(&Options().musicBar);
        Options().OnControlPressed(code::RightArrow);
        EXPECT_FLOAT_EQ(services.soundPlayer.musicVolume, 61.0f);
        // Brightness is set on the bar directly rather than by key, and the view setting follows
        // at once, 50 to 80.
        Options().brightnessBar.SetValue(80.0f);
        EXPECT_FLOAT_EQ(services.viewSettings.GetBrightness(), 80.0f);

        // Cleared so the single change counted below is the one OK or Escape caused.
        host.changes.clear();
        if (keep)
            Click(Options(), Options().okButton);
        else
            Options().OnSystemKeyPressed(code::Escape);
        ASSERT_EQ(host.changes.size(), 1u);
        EXPECT_EQ(host.changes[0].next, states.MenuMain);
        // OK keeps the dragged 68, 61 and 80; Escape puts back the 70, 60 and 50 the bars were
        // read from on entering.
        EXPECT_FLOAT_EQ(services.soundPlayer.soundVolume, keep ? 68.0f : 70.0f);
        EXPECT_FLOAT_EQ(services.soundPlayer.musicVolume, keep ? 61.0f : 60.0f);
        EXPECT_FLOAT_EQ(services.viewSettings.GetBrightness(), keep ? 80.0f : 50.0f);
    }
}

// Before, OK closed the menu although nothing reached the pilot's file, and the settings were gone at exit.
TEST_F(GameState_MenuOptionsTest, OkTellsThePlayerWhenThePilotCannotBeSaved)
{
    MakePilots({"Ace"});
    host.Enter(states.MenuOptions);
    Options().brightnessBar.SetValue(80.0f);
    {
        // A full disk.
        lumora_test::ScopedFileSizeLimit full(0);
        // The limit lasts only for this block, so only this OK fails to write; the second OK below
        // goes through.
        Click(Options(), Options().okButton);
    }
    EXPECT_EQ(Message(), "Unable to write to Pilot Profile");
    Answer(true);
    EXPECT_EQ(host.current, states.MenuOptions) << "the player may try again or cancel";
    EXPECT_FLOAT_EQ(services.viewSettings.GetBrightness(), 80.0f) << "the setting stays for this run";

    // With writing possible again, one more OK records exactly one change back to the main menu.
    host.changes.clear();
    Click(Options(), Options().okButton);
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].next, states.MenuMain);
}

TEST_F(GameState_MenuOptionsTest, ShowingTheMenuChangesNothing)
{
    services.soundPlayer.soundVolume = 33.0f;
    services.soundPlayer.musicVolume = 44.0f;
    services.viewSettings.SetBrightness(55.0f);
    // Entering twice with the main menu between must read the stored values into the bars without
    // changing any of them.
    host.Enter(states.MenuOptions);
    host.Enter(states.MenuMain);
    host.Enter(states.MenuOptions);
    EXPECT_FLOAT_EQ(services.soundPlayer.soundVolume, 33.0f);
    EXPECT_FLOAT_EQ(services.soundPlayer.musicVolume, 44.0f);
    EXPECT_FLOAT_EQ(services.viewSettings.GetBrightness(), 55.0f);
}

TEST_F(GameState_MenuOptionsTest, NewGameMenuShowsTheStoredChoiceAndStartsWithTheChecked)
{
    // A radio's index is its difficulty plus 2: pick 0 is -2, pick 3 is 1, pick 5 is 3, and a
    // stored -2 shows as radio 0 checked.
    const struct
    {
        int stored;
        bool storedHardcore;
        int pick; // index of the difficulty radio the player checks
        bool pickHardcore;
    } cases[] = {{0, false, 0, true}, {3, true, 5, false}, {-2, false, 3, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // Reset first so the start below makes a fresh game and IsActive reflects only this pass.
        world.Reset();
        GameSettings(services).SetDifficulty(c.stored);
        GameSettings(services).SetHardcoreMode(c.storedHardcore);
        host.Enter(states.MenuStartNewGame);
        EXPECT_EQ(NewGame().GetCheckedDifficulty(), c.stored);
        EXPECT_EQ(NewGame().hardcoreRadio.selected, c.storedHardcore);
        EXPECT_EQ(NewGame().defaultRadio.selected, !c.storedHardcore);
        EXPECT_EQ(NewGame().GetFocused(), &NewGame().startButton);

        // A difficulty radio then a mode radio are clicked; the groups are separate, so the mode
        // click must not uncheck the difficulty.
        Click(NewGame(), NewGame().difficultyRadios[c.pick]);
        Click(NewGame(), c.pickHardcore ? NewGame().hardcoreRadio : NewGame().defaultRadio);
        int checked = 0;
        for (const auto& radio : NewGame().difficultyRadios)
            checked += radio.selected ? 1 : 0;
        EXPECT_EQ(checked, 1) << "one difficulty at a time";
        EXPECT_NE(NewGame().hardcoreRadio.selected, NewGame().defaultRadio.selected)
            << "the mode group is separate";

        host.changes.clear();
        // Emptied so the text compared is only the line this start writes.
        services.eventLog.str("");
        Click(NewGame(), NewGame().startButton);
        // For example pick 5 gives 3, and the log reads "difficulty 3, default mode".
        const int difficulty = c.pick - 2;
        EXPECT_EQ(services.eventLog.str(), "Starting a new game: difficulty " + std::to_string(difficulty) +
                                               (c.pickHardcore ? ", hardcore mode\n" : ", default mode\n"));
        EXPECT_EQ(GameSettings(services).GetDifficulty(), difficulty);
        EXPECT_EQ(GameSettings(services).IsHardcoreMode(), c.pickHardcore);
        ASSERT_TRUE(world.IsActive());
        // The world gets the same number, and hardcore mode shows as its oneHitMode flag.
        EXPECT_EQ(world.GetDifficulty().difficulty, difficulty);
        EXPECT_EQ(world.GetDifficulty().oneHitMode, c.pickHardcore);
        ASSERT_EQ(host.changes.size(), 1u);
        EXPECT_EQ(host.changes[0].next, states.InGame);
        // Starting a game uses the 0.4-second fade into the game, like resuming from the main
        // menu.
        EXPECT_FLOAT_EQ(host.changes[0].fadeSeconds, 0.4f);
    }
}
} // namespace
