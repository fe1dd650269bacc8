// Checks the main menu's decisions: the pilot line, Continue and Escape with and without a paused game,
// the questions before leaving a game or the program, and where each button leads.
#include "game/flow/GameState_MenuMain.h"

#include "game/flow/GameState_MenuProfiles.h"
#include "tests/game/flow/MenuTestFixture.h"

namespace
{
namespace code = lumora::FixedControlCode;

// Fixture over the shared menu test that adds typed access to the main menu and a way to show it
// with or without a paused game.
class GameState_MenuMainTest : public menu_test::MenuTest
{
protected:
    // The cast holds only because states.MenuMain is a GameState_MenuMain; the tests read its
    // public buttons and labels through it.
    GameState_MenuMain& Menu() { return *static_cast<GameState_MenuMain*>(states.MenuMain); }
    void ShowMenu(bool paused)
    {
        // Reset drops any game left by an earlier pass or step, so whether a game is paused
        // depends only on the argument; Start then makes one to resume.
        world.Reset();
        if (paused)
            world.Start(0, false);
        host.Enter(states.MenuMain);
        // Clearing after Enter means each test counts only the changes its own clicks or keys
        // cause, such as exactly one per button.
        host.changes.clear();
    }
};

TEST_F(GameState_MenuMainTest, PilotLineNamesTheCurrentPilot)
{
    MakePilots({"Ace"});
    ShowMenu(false);
    EXPECT_EQ(Menu().pilotLabel.GetText(), "Pilot: Ace");
    EXPECT_EQ(Menu().notYouButton.GetText(), "press here if you're not Ace");
    // Entering the menu must ask for music exactly once, so a second request would fail the size
    // check.
    EXPECT_EQ(services.soundPlayer.music.size(), 1u);
    EXPECT_EQ(services.soundPlayer.music[0].musicId, 0u);
    EXPECT_FLOAT_EQ(services.soundPlayer.music[0].fadeSeconds, 12.0f);
    EXPECT_FALSE(services.soundPlayer.music[0].restart);
}

TEST_F(GameState_MenuMainTest, ContinueAndEscapeFollowThePausedGame)
{
    for (bool paused : {false, true})
    {
        SCOPED_TRACE(paused ? "a game is paused" : "no game");
        ShowMenu(paused);
        // With no game Continue is disabled, so focus must fall on Start instead.
        EXPECT_EQ(Menu().continueButton.enabled, paused);
        EXPECT_EQ(Menu().GetFocused(),
                  paused ? static_cast<lumora::GUIControl*>(&Menu().continueButton) : &Menu().startButton);
        // Escape does nothing without a game: no change is recorded and the menu stays current;
        // with a game it resumes.
        Menu().OnSystemKeyPressed(code::Escape);
        if (!paused)
        {
            EXPECT_TRUE(host.changes.empty());
            EXPECT_EQ(host.current, states.MenuMain);
            continue;
        }
        ASSERT_EQ(host.changes.size(), 1u);
        EXPECT_EQ(host.changes[0].next, states.InGame);
        // Resuming uses the 0.4-second fade, half the 0.8 seconds the buttons below use, with the
        // same overlap of 55.
        EXPECT_FLOAT_EQ(host.changes[0].fadeSeconds, 0.4f);
        EXPECT_FLOAT_EQ(host.changes[0].overlap, 55.0f);
        EXPECT_TRUE(world.IsActive()) << "resuming must keep the game";
    }
}

TEST_F(GameState_MenuMainTest, ButtonsLeadToTheirScreens)
{
    MakePilots({"Ace"});
    const struct
    {
        const char* what;
        // Member pointers let one loop click each button on the menu and compare with the matching
        // state held in states.
        GUIButton_MainMenu GameState_MenuMain::*button;
        lumora::GameState* const GameStates::*next;
    } cases[] = {
        {"Start New Game", &GameState_MenuMain::startButton, &GameStates::MenuStartNewGame},
        {"Controls", &GameState_MenuMain::controlsButton, &GameStates::MenuControls},
        {"Options", &GameState_MenuMain::optionsButton, &GameStates::MenuOptions},
        {"Newsletter", &GameState_MenuMain::newsletterLink, &GameStates::MenuMailingList},
        {"not you, no game", &GameState_MenuMain::notYouButton, &GameStates::MenuProfiles},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // No game is paused on any pass, so not-you goes straight to the list without asking.
        ShowMenu(false);
        Click(Menu(), Menu().*c.button);
        ASSERT_EQ(host.changes.size(), 1u);
        EXPECT_EQ(host.changes[0].next, states.*c.next);
        EXPECT_FLOAT_EQ(host.changes[0].fadeSeconds, 0.8f);
        EXPECT_FLOAT_EQ(host.changes[0].overlap, 55.0f);
    }
    // The pilot list reached from here offers Cancel and has the current pilot checked.
    EXPECT_TRUE(states.GetMenuProfiles().IsBottomButtonCancel());
    // These checks run after the loop and see the list as the last case, not-you, left it.
    EXPECT_EQ(states.GetMenuProfiles().bottomButton.GetText(), "Cancel");
    EXPECT_EQ(states.GetMenuProfiles().GetCheckedPilot(), "Ace");
}

TEST_F(GameState_MenuMainTest, LeavingAGameOrTheProgramAsksFirst)
{
    MakePilots({"Ace"});
    // Not-you during a game: No keeps the game, Yes ends it and shows the pilots.
    ShowMenu(true);
    Click(Menu(), Menu().notYouButton);
    EXPECT_EQ(Message(), "Are you sure you want to quit the current game?");
    Answer(false);
    EXPECT_EQ(host.current, states.MenuMain);
    EXPECT_TRUE(world.IsActive());
    Click(Menu(), Menu().notYouButton);
    Answer(true);
    EXPECT_EQ(host.current, states.MenuProfiles);
    EXPECT_FALSE(world.IsActive());
    // Yes ended the game, so Continue is disabled too.
    EXPECT_FALSE(Menu().continueButton.enabled);

    // The website during a game asks; without a game it goes at once.
    ShowMenu(true);
    Click(Menu(), Menu().websiteLink);
    // The count stays at 0 until the question is answered; Yes then leaves once with the website's
    // address.
    EXPECT_EQ(services.exits, 0);
    Answer(true);
    EXPECT_EQ(services.exits, 1);
    EXPECT_EQ(services.exitUrl, GameState_MenuMain::websiteUrl);
    EXPECT_NE(services.exitUrl.find(".example"), std::string::npos);
    ShowMenu(false);
    Click(Menu(), Menu().websiteLink);
    // Without a game the link leaves at once, taking the count from 1 to 2.
    EXPECT_EQ(services.exits, 2);

    // Exit always asks.
    ShowMenu(false);
    Click(Menu(), Menu().exitButton);
    EXPECT_EQ(Message(), "Are you sure you want\nto exit the game?");
    Answer(false);
    // No leaves the count at 2; only the second click, answered Yes, brings it to 3.
    EXPECT_EQ(services.exits, 2);
    Click(Menu(), Menu().exitButton);
    Answer(true);
    EXPECT_EQ(services.exits, 3);
}
} // namespace
