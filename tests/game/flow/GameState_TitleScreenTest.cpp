// Checks the stand-in first screen: starting a game at the stored settings, continuing a paused one,
// Escape, and the end-of-game variant that ignores a player still firing.
#include "game/flow/GameState_TitleScreen.h"

#include "engine/input/FixedControlTable.h"
#include "game/flow/GameResources.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GameStates.h"
#include "game/world/PlayerState.h"
#include "game/world/World.h"
#include "support/FakeGUIHost.h"
#include "support/FakeGameServices.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

namespace
{
namespace code = lumora::FixedControlCode;

// Fixture that wires fake services, a fake GUI host and a real World into GameStates, so each test
// drives the title screen through the same state objects the game switches between. The world and
// states take the fakes at construction, so their declarations must stay below services and host.
class GameState_TitleScreenTest : public ::testing::Test
{
protected:
    // GameSettings is pointed at this fixture's services before anything reads a setting. Each
    // custom control then gets its default code and name, so the fire bindings exist when the
    // screen polls held controls.
    void SetUp() override
    {
        GameSettings::SetServices(&services);
        auto& controls = *services.GetCustomControlResource();
        controls.AllocateIdentifiers(static_cast<int>(GameResources::customControlCount));
        for (unsigned id = 0; id < GameResources::customControlCount; ++id)
            controls.Initialise(static_cast<int>(id), GameResources::customControls[id].defaultCode,
                                GameResources::customControls[id].nameId);
    }
    // Clears the static services pointer, so no later test reaches this fixture's destroyed
    // services.
    void TearDown() override { GameSettings::SetServices(nullptr); }

    // One frame: the control resource updates first, so the current state's Update sees this
    // frame's held controls. host.current is whichever state the host entered last.
    void Frame()
    {
        services.controls.GetResource().Update();
        host.current->Update();
    }

    lumora_test::FakeGameServices services;
    lumora_test::FakeGUIHost host;
    World world{services};
    GameStates states{services, host, world};
};

TEST_F(GameState_TitleScreenTest, EnterOrFireStartsAGameAtTheStoredSettings)
{
    // Each case stores settings and then gives one input. Enter goes in as a direct control event;
    // the fire cases go through held-control polling over a Frame. Difficulty -2 is the "Space
    // Slug" case, so negative difficulties are valid stored values.
    const struct
    {
        const char* what;
        int difficulty;
        bool hardcore;
        int fixedCode; // pressed as a control event (Enter) or held for a frame (fire)
        bool asEvent;
    } cases[] = {
        {"Enter, Normal", 0, false, code::Return, true},
        {"left Ctrl fire, Impossible hardcore", 3, true, code::LCtrl, false},
        {"controller fire, Space Slug", -2, false, code::Joy1, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Reset ends the previous case's game, so every case starts with no game in play; pressing
        // then starts a game rather than continuing one.
        world.Reset();
        GameSettings::SetDifficulty(c.difficulty);
        GameSettings::SetHardcoreMode(c.hardcore);
        host.Enter(states.MenuMain);
        // Clearing the recorded changes after entering the menu means the size check below counts
        // only the start transition.
        host.changes.clear();
        // Releasing everything and running a frame before the press makes a fire press new on the
        // next frame, rather than held over from the previous case.
        services.controlStates.ReleaseAll();
        Frame();
        if (c.asEvent)
            host.current->OnControlPressed(c.fixedCode);
        else
        {
            services.controlStates.Press(c.fixedCode);
            Frame();
        }
        ASSERT_TRUE(world.IsActive());
        EXPECT_EQ(world.GetDifficulty().difficulty, c.difficulty);
        EXPECT_EQ(world.GetDifficulty().oneHitMode, c.hardcore);
        ASSERT_EQ(host.changes.size(), 1u);
        EXPECT_EQ(host.changes[0].next, states.InGame);
        // The start transition asks the host for a 0.4-second fade with overlap 55.
        EXPECT_FLOAT_EQ(host.changes[0].fadeSeconds, 0.4f);
        EXPECT_FLOAT_EQ(host.changes[0].overlap, 55.0f);
    }
    // Only the Impossible hardcore case is checked in the log: difficulty 3 with "hardcore mode".
    EXPECT_NE(services.eventLog.str().find("Starting a new game: difficulty 3, hardcore mode\n"),
              std::string::npos)
        << services.eventLog.str();
}

TEST_F(GameState_TitleScreenTest, AStartedGameRunsInTheRealWorldWithItsShipInPlay)
{
    host.Enter(states.MenuMain);
    host.current->OnControlPressed(code::Return);
    ASSERT_EQ(host.current, states.InGame);
    // The counter advances once per Frame while InGame is current, so a freshly started world
    // reads 300 after 300 frames.
    for (int i = 0; i < 300; ++i)
        Frame();
    EXPECT_EQ(host.current, states.InGame) << "the new game ended at once";
    EXPECT_EQ(world.GetFrameCount(), 300u);
    EXPECT_TRUE(world.GetPlayers().GetPlayer(0).state->IsShipPresent());
}

TEST_F(GameState_TitleScreenTest, APausedGameIsContinuedNotRestarted)
{
    // Starting the world directly leaves a game in play before the title screen opens. The stored
    // difficulty of -2 is set afterwards and must not reach that game.
    world.Start(3, false);
    GameSettings::SetDifficulty(-2);
    host.Enter(states.MenuMain);
    const auto framesBefore = world.GetFrameCount();
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(world.GetFrameCount(), framesBefore) << "the paused game stays frozen";
    // With a game in play, Enter continues it: the one change goes to InGame and difficulty 3 is
    // kept.
    host.current->OnControlPressed(code::Return);
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].next, states.InGame);
    EXPECT_EQ(world.GetDifficulty().difficulty, 3) << "the paused game's difficulty, not the stored one";
}

TEST_F(GameState_TitleScreenTest, EscapeEndsAPausedGameAndThenLeaves)
{
    world.Start(0, false);
    host.Enter(states.MenuMain);
    // The first Escape only ends the game in play. F2 does nothing, and the second Escape, with no
    // game left, exits once. No screen change is recorded at any point.
    host.current->OnSystemKeyPressed(code::Escape);
    EXPECT_FALSE(world.IsActive());
    EXPECT_EQ(services.exits, 0);
    host.current->OnSystemKeyPressed(code::F2);
    EXPECT_EQ(services.exits, 0);
    host.current->OnSystemKeyPressed(code::Escape);
    EXPECT_EQ(services.exits, 1);
    EXPECT_TRUE(host.changes.empty());
}

TEST_F(GameState_TitleScreenTest, AfterTheGameEndsStartingWaitsASecond)
{
    world.Start(1, false);
    host.Enter(states.GameOver);
    EXPECT_FALSE(world.IsActive()) << "the finished game is over";
    // Runs endedInputDelayFrames - 1 frames, one short of the delay, so this Enter falls inside
    // the ignored window. The single Frame after it reaches the delay, and the same key then
    // starts a game.
    for (unsigned i = 1; i < GameState_TitleScreen::endedInputDelayFrames; ++i)
        Frame();
    host.current->OnControlPressed(code::Return);
    EXPECT_TRUE(host.changes.empty()) << "a player still firing does not start the next game";
    Frame();
    host.current->OnControlPressed(code::Return);
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].next, states.InGame);
    EXPECT_TRUE(world.IsActive());
}

TEST_F(GameState_TitleScreenTest, ShowsThePromptTheDifficultyAndTheGameOver)
{
    // Fills the fake string table with every non-null text from GameResources, so Draw finds its
    // words.
    services.strings.AllocateIdentifiers(GameResources::stringCount);
    for (unsigned id = 0; id < GameResources::stringCount; ++id)
        if (GameResources::strings[id] != nullptr)
            services.strings.Set(id, GameResources::strings[id]);
    GameSettings::SetDifficulty(2);
    GameSettings::SetHardcoreMode(true);

    // Enters the state, draws it to a recording view and joins every Text call with '|'. The finds
    // below can then match any drawn line, in any order.
    const auto texts = [&](lumora::GameState* state)
    {
        lumora_test::RecordingView view;
        host.Enter(state);
        state->Draw(&view);
        std::string all;
        for (const auto& call : view.Only("Text"))
            all += call.text + "|";
        return all;
    };
    const std::string title = texts(states.MenuMain);
    EXPECT_NE(title.find("press fire/Enter to start"), std::string::npos) << title;
    // Stored difficulty 2 is shown as "Insane", and hardcore mode appends its label after a dash.
    EXPECT_NE(title.find("Difficulty: Insane  -  Hardcore (one hit kill)"), std::string::npos) << title;
    EXPECT_EQ(title.find("Game Over"), std::string::npos) << title;
    const std::string ended = texts(states.GameOver);
    EXPECT_NE(ended.find("Game Over"), std::string::npos) << ended;
    // With a game in play, the same screen's prompt changes from "start" to "continue".
    world.Start(0, false);
    const std::string paused = texts(states.MenuMain);
    EXPECT_NE(paused.find("press fire/Enter to continue"), std::string::npos) << paused;
}
} // namespace
