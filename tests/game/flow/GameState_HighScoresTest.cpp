// Checks the high-score screen: reached from the main menu by its key without a new button, the list of the
// stored difficulty and mode with Left and Right to the others, a damaged table said so and left alone, and
// attract mode, which returns to the main menu after its time or at once on any input.
#include "game/flow/GameState_HighScores.h"

#include "game/flow/GameState_MenuMain.h"
#include "game/flow/HighScoreStore.h"
#include "tests/game/flow/MenuTestFixture.h"

#include <fstream>

namespace
{
namespace code = lumora::FixedControlCode;

class GameState_HighScoresTest : public menu_test::MenuTest
{
protected:
    GameState_HighScores& Screen() { return states.GetHighScores(); }
    GameState_MenuMain& Menu() { return *static_cast<GameState_MenuMain*>(states.MenuMain); }
    void Enter(int difficulty, bool hardcore, std::uint32_t score,
               GameOutcome outcome = GameOutcome::NoLivesLeft, std::uint32_t bonus = 0)
    {
        HighScoreEntry game;
        game.score = score;
        game.outcome = outcome;
        game.bonus = bonus;
        game.date = "2026-03-14";
        ASSERT_TRUE(HighScoreStore(services).Enter(difficulty, hardcore, game).saved)
            << services.eventLog.str();
    }
    // The main menu as the current screen, and H typed on it.
    void OpenFromMenu()
    {
        host.Enter(states.MenuMain);
        host.changes.clear();
        Menu().OnCharacterEntered('h');
        ASSERT_EQ(host.current, states.HighScores);
    }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (const lumora::GUILabel& row : Screen().rows)
            if (!row.GetText().empty())
                rows.push_back(row.GetText());
        return rows;
    }
};

TEST_F(GameState_HighScoresTest, TheMainMenuKeyShowsTheStoredDifficultyAndModeWithoutANewButton)
{
    MakePilots({"Ace"});
    GameSettings(services).SetDifficulty(2);
    GameSettings(services).SetHardcoreMode(true);
    Enter(2, true, 9000, GameOutcome::DreadnoughtEliminated, 3000);
    Enter(2, true, 12000, GameOutcome::DreadnoughtEscaped);
    Enter(2, false, 777);

    host.Enter(states.MenuMain);
    EXPECT_EQ(Menu().highScoresKey.GetText(), "H: High Scores");
    EXPECT_FALSE(Menu().highScoresKey.IsFocusable());
    OpenFromMenu();
    EXPECT_FALSE(Screen().IsAttract());
    EXPECT_EQ(Screen().title.GetText(), "High Scores");
    EXPECT_EQ(Screen().listName.GetText(), "Insane, Hardcore (one hit kill)");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1st   12000   Dreadnought Escaped   2026-03-14",
                                                "2nd   9000   Dreadnought Eliminated +3000   2026-03-14"}));
    EXPECT_TRUE(Screen().mainMenuButton.visible);
    EXPECT_EQ(Screen().GetFocused(), &Screen().mainMenuButton);
    EXPECT_NE(services.eventLog.str().find("High scores: Insane, Hardcore (one hit kill), 2 of 10\n"),
              std::string::npos)
        << services.eventLog.str();

    // Left: the same difficulty's default list; Right twice: the next difficulty's default list.
    Screen().OnControlPressed(code::LeftArrow);
    EXPECT_EQ(Screen().listName.GetText(), "Insane, Default");
    EXPECT_EQ(Rows(), std::vector<std::string>{"1st   777   No Lives Left   2026-03-14"});
    Screen().OnControlPressed(code::RightArrow);
    Screen().OnControlPressed(code::RightArrow);
    EXPECT_EQ(Screen().listName.GetText(), "Impossible, Default");
    EXPECT_EQ(Rows(), std::vector<std::string>{"No games yet"});
    // Round the circle from the last list to the first.
    Screen().OnControlPressed(code::RightArrow);
    Screen().OnControlPressed(code::RightArrow);
    EXPECT_EQ(Screen().listName.GetText(), "Space Slug, Default");

    // Escape, or the button, back to the main menu.
    Screen().OnSystemKeyPressed(code::Escape);
    EXPECT_EQ(host.current, states.MenuMain);
    OpenFromMenu();
    Click(Screen(), Screen().mainMenuButton);
    EXPECT_EQ(host.current, states.MenuMain);
    // Other letters leave the main menu where it is.
    Menu().OnCharacterEntered('x');
    EXPECT_EQ(host.current, states.MenuMain);
}

// The whole road: a game ends, the game-over screen enters it, and the screen reached from the main menu
// lists it in its place.
TEST_F(GameState_HighScoresTest, AFinishedGameIsListedOnTheScreen)
{
    MakePilots({"Ace"});
    GameSettings(services).SetDifficulty(-1);
    GameSettings(services).SetHardcoreMode(false);
    Enter(-1, false, 8000);
    Enter(-1, false, 1000);
    world.Start(-1, false);
    world.GetPlayers().GetPlayer(0).score = 5000;
    host.Enter(states.GameOver);
    auto& gameOver = *static_cast<GameState_GameOver*>(states.GameOver);
    EXPECT_EQ(gameOver.tablePlace.GetText(), "2nd place in the High Scores");
    Click(gameOver, gameOver.mainMenuButton);
    ASSERT_EQ(host.current, states.MenuMain);
    Menu().OnCharacterEntered('H');
    ASSERT_EQ(host.current, states.HighScores);
    EXPECT_EQ(Screen().listName.GetText(), "Easy, Default");
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rfind("1st   8000   ", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("2nd   5000   Dreadnought Escaped   2026-03-14", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2].rfind("3rd   1000   ", 0), 0u) << rows[2];
}

TEST_F(GameState_HighScoresTest, ADamagedTableIsSaidSoAndLeftAsItIs)
{
    MakePilots({"Ace"});
    const std::string damaged = "Quorvane high scores 1\n0 default 12 nolives 0 yesterday\n";
    std::ofstream(folder + "Ace.scores", std::ios::binary) << damaged;
    OpenFromMenu();
    EXPECT_EQ(Rows(), std::vector<std::string>{"The High Scores file could not be read"});
    EXPECT_EQ(ReadFile(folder + "Ace.scores"), damaged);
    EXPECT_NE(services.eventLog.str().find("Ace.scores: table refused: line 2: date"), std::string::npos)
        << services.eventLog.str();
}

TEST_F(GameState_HighScoresTest, AttractModeReturnsAfterItsTimeOrAtOnceOnAnyInput)
{
    MakePilots({"Ace"});
    Enter(0, false, 4200);
    const struct
    {
        const char* what;
        void (*input)(GameState_HighScores&);
    } cases[] = {
        {"its time", nullptr},
        {"a key", [](GameState_HighScores& s) { s.OnControlPressed(code::Space); }},
        {"Escape", [](GameState_HighScores& s) { s.OnSystemKeyPressed(code::Escape); }},
        {"a click", [](GameState_HighScores& s) { s.OnControlPressed(code::Mouse1); }},
        {"a joystick button", [](GameState_HighScores& s) { s.OnControlPressed(code::Joy1); }},
        {"an arrow", [](GameState_HighScores& s) { s.OnControlPressed(code::LeftArrow); }},
        {"a typed letter", [](GameState_HighScores& s) { s.OnCharacterEntered('q'); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        host.Enter(states.MenuMain);
        host.changes.clear();
        Screen().ShowAttract();
        ASSERT_EQ(host.current, states.HighScores);
        EXPECT_TRUE(Screen().IsAttract());
        EXPECT_FALSE(Screen().mainMenuButton.visible);
        EXPECT_EQ(Rows(), std::vector<std::string>{"1st   4200   No Lives Left   2026-03-14"});
        if (c.input == nullptr)
        {
            for (int frame = 1; frame < GameState_HighScores::attractFrames; ++frame)
                Screen().Update();
            EXPECT_EQ(host.current, states.HighScores);
            Screen().Update();
        }
        else
        {
            Screen().Update();
            c.input(Screen());
            // A key gives a press and a character: the second one finds the screen already left.
            Screen().OnCharacterEntered('q');
        }
        EXPECT_EQ(host.current, states.MenuMain);
        ASSERT_EQ(host.changes.size(), 2u);
        EXPECT_EQ(host.changes[1].next, states.MenuMain);
        EXPECT_FALSE(Screen().IsAttract());
    }
    // Shown from the menu afterwards, it is the ordinary screen again.
    OpenFromMenu();
    EXPECT_FALSE(Screen().IsAttract());
    EXPECT_TRUE(Screen().mainMenuButton.visible);
}
} // namespace
