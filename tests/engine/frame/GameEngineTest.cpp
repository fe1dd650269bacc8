// The engine object without a window: the error box text, Start before Initialise, and the one route of
// state changes.
#include "engine/frame/GameEngine.h"

#include "engine/frame/GameState.h"
#include "engine/frame/GameStateManager.h"
#include "engine/gui/GUIForm.h"
#include "support/FakeGUIHost.h"
#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

using lumora::GameEngine;

namespace
{
class CountingState : public lumora::GameState
{
public:
    void OnControlPressed(int) override {}
    void OnSystemKeyPressed(int) override {}
    void OnCharacterEntered(char) override {}
    void Activate() override { ++activations; }
    void Update() override { ++updates; }
    void Draw(lumora::IView*) override {}
    bool ShowsMouseCursor() override { return false; }
    bool IsOverlay() override { return false; }

    int activations = 0;
    int updates = 0;
};

// The engine outlives each test: leave it holding a state that outlives them too, twice, so that neither
// current nor previous points at a test's local state.
void LeaveIdle()
{
    static CountingState idleA;
    static CountingState idleB;
    lumora::GameStateManager* states = GameEngine::Get().GetStateManager();
    states->ChangeState(&idleA, 0.0f, 100.0f, true);
    states->ChangeState(&idleB, 0.0f, 100.0f, true);
}
} // namespace

TEST(GameEngineTest, StartupErrorTextHasItsFixedFirstAndLastLines)
{
    EXPECT_EQ(
        GameEngine::BuildStartupErrorText("Unable to locate user data folders."),
        "An error occurred during game startup.\n\nUnable to locate user data folders.\n\nPlease send a "
        "technical support message via the Kelmora website (www.kelmora.example)");
}

TEST(GameEngineTest, StartBeforeInitialiseShowsTheErrorAndReturns)
{
    GameEngine& engine = GameEngine::Get();
    ASSERT_FALSE(engine.IsInitialised());
    lumora_test::ScopedEnvironment environment("QUORVANE_NO_MODAL", "1");
    CountingState first;
    ::testing::internal::CaptureStderr();
    engine.Start(&first, 0.6f, 100.0f);
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("Game Startup Error"), std::string::npos);
    EXPECT_NE(error.find(GameEngine::BuildStartupErrorText(
                  "GameEngine::Initialise must be called before GameEngine::Start")),
              std::string::npos)
        << error;
    // The first state was entered, but no frame ran.
    EXPECT_EQ(first.activations, 1);
    EXPECT_EQ(first.updates, 0);
    EXPECT_EQ(engine.GetStateManager()->GetCurrent(), &first);
    LeaveIdle();
}

TEST(GameEngineTest, SwitchToChangesStateAndClearsTheStartupFade)
{
    GameEngine& engine = GameEngine::Get();
    CountingState menu;
    CountingState game;
    engine.GetStateManager()->ChangeState(&menu, 0.0f, 100.0f, false);
    engine.startupFade = true;
    game.SwitchTo(0.8f, 55.0f, false);
    EXPECT_EQ(engine.GetStateManager()->GetCurrent(), &game);
    EXPECT_EQ(game.activations, 1);
    EXPECT_FALSE(engine.startupFade);
    LeaveIdle();
}

// Game code switches state through the host: a test's fake host sees the change and the engine's manager
// does not; once the fake is gone the engine's own route is back.
TEST(GameEngineTest, SwitchToGoesThroughTheHostInUse)
{
    GameEngine& engine = GameEngine::Get();
    CountingState menu;
    CountingState game;
    engine.GetStateManager()->ChangeState(&menu, 0.0f, 100.0f, false);
    lumora::IGUIHost* engineHost = lumora::GUIForm::GetHost();
    ASSERT_NE(engineHost, nullptr);
    engine.startupFade = true;
    {
        lumora_test::FakeGUIHost host;
        game.SwitchTo(0.4f, 100.0f, true);
        ASSERT_EQ(host.changes.size(), 1u);
        EXPECT_EQ(host.changes[0].next, &game);
        EXPECT_FLOAT_EQ(host.changes[0].fadeSeconds, 0.4f);
        EXPECT_FLOAT_EQ(host.changes[0].overlap, 100.0f);
        EXPECT_TRUE(host.changes[0].skipActivate);
        EXPECT_EQ(host.GetCurrentState(), &game);
        EXPECT_EQ(engine.GetStateManager()->GetCurrent(), &menu) << "the engine was not reached";
        EXPECT_TRUE(engine.startupFade);
    }
    EXPECT_EQ(lumora::GUIForm::GetHost(), engineHost);
    game.SwitchTo(0.8f, 55.0f, false);
    EXPECT_EQ(engine.GetStateManager()->GetCurrent(), &game);
    EXPECT_FALSE(engine.startupFade);
    LeaveIdle();
}

TEST(GameEngineTest, ServicesWithoutAWindowAreSafeToCall)
{
    GameEngine& engine = GameEngine::Get();
    EXPECT_NE(engine.GetViewSettings(), nullptr);
    EXPECT_NE(engine.GetControlStates(), nullptr);
    EXPECT_NE(engine.GetCollisionChecker(), nullptr);
    engine.Exit();
    EXPECT_STREQ(engine.GetOperatingSystemInfo(), engine.GetOperatingSystemInfo());
}
