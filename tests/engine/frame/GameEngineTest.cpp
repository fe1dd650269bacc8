// The engine object without a window: the error box text, Start before Initialise, and the one route of
// state changes.
#include "engine/frame/GameEngine.h"

#include "engine/collision/ICollisionChecker.h"
#include "engine/display/DisplayManager.h"
#include "engine/input/IControlStatesFixed.h"
#include "engine/frame/GameState.h"
#include "engine/frame/IGUIHost.h"
#include "engine/graphics/SpriteTestSupport.h"
#include "engine/resources/ResourceTestSupport.h"
#include "engine/frame/GameStateManager.h"
#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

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

// The screens change state through the host the engine hands out: the manager makes the change and the
// start-up fade ends; a dialog closing back to its form (skipActivate) does not re-enter the form.
TEST(GameEngineTest, ItsGUIHostChangesStateAndClearsTheStartupFade)
{
    GameEngine& engine = GameEngine::Get();
    lumora::IGUIHost* host = engine.GetGUIHost();
    ASSERT_NE(host, nullptr);
    CountingState menu;
    CountingState game;
    engine.GetStateManager()->ChangeState(&menu, 0.0f, 100.0f, false);
    engine.startupFade = true;
    EXPECT_TRUE(host->IsStartupFade());

    host->ChangeState(&game, 0.8f, 55.0f, false);
    EXPECT_EQ(engine.GetStateManager()->GetCurrent(), &game);
    EXPECT_EQ(host->GetCurrentState(), &game);
    EXPECT_EQ(host->GetPreviousState(), &menu);
    EXPECT_EQ(game.activations, 1);
    EXPECT_FALSE(engine.startupFade);
    EXPECT_FALSE(host->IsStartupFade());

    host->ChangeState(&menu, 0.4f, 100.0f, true);
    EXPECT_EQ(engine.GetStateManager()->GetCurrent(), &menu);
    EXPECT_EQ(menu.activations, 1) << "skipActivate leaves the returning state as it was";
    host->ChangeState(nullptr, 0.0f, 100.0f, false);
    EXPECT_EQ(engine.GetStateManager()->GetCurrent(), &menu) << "a null state is no change";
    LeaveIdle();
}

TEST(GameEngineTest, ServicesWithoutAWindowAnswerCalmly)
{
    GameEngine& engine = GameEngine::Get();
    ASSERT_NE(engine.GetViewSettings(), nullptr);
    ASSERT_NE(engine.GetControlStates(), nullptr);
    ASSERT_NE(engine.GetCollisionChecker(), nullptr);
    engine.Exit();
    // No sprite set is loaded: nothing overlaps and no point is inside a sprite.
    EXPECT_FALSE(engine.GetCollisionChecker()->SpritesOverlap(0, 0, 1.0f, 0, 0, 1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(engine.GetCollisionChecker()->PointInSprite(0, 0, 1.0f, 0.0f, 0.0f));
    // Code 0 and codes beyond the table are never down.
    EXPECT_FALSE(engine.GetControlStates()->IsDown(0));
    EXPECT_FALSE(engine.GetControlStates()->IsDown(138));
    EXPECT_EQ(engine.GetControlStates()->GetAnalogue(138), 0.0f);
    // The system line is built once, in the layout the newsletter form sends.
    const char* info = engine.GetOperatingSystemInfo();
    EXPECT_EQ(info, engine.GetOperatingSystemInfo());
    const std::string text = info;
    EXPECT_EQ(text.rfind("type=", 0), 0u) << text;
    EXPECT_NE(text.find(";;version="), std::string::npos) << text;
    EXPECT_NE(text.find(";;build="), std::string::npos) << text;
    EXPECT_NE(text.find(";;servicepack="), std::string::npos) << text;
}

// The engine's collision checker reads the sprite registry the display draws from: a set loaded there
// collides at once, without a window.
TEST(GameEngineTest, ItsCollisionCheckerReadsTheDisplaysSprites)
{
    GameEngine& engine = GameEngine::Get();
    ASSERT_NE(engine.GetDisplay(), nullptr);
    lumora::SpriteResource& sprites = engine.GetDisplay()->GetSprites();
    sprite_test::TempFolder folder;
    sprite_test::SpriteFileBuilder file;
    file.Header(1).Shape(5, 12, 2, 7);
    for (int y = 0; y < 12; ++y)
        file.Run(0, 5, 200, 100, 0, 255).EndRow();
    sprite_test::WriteFile(folder.File("disc.spr"), file.bytes);
    resource_test::RecordingListener listener;
    const std::string engineFolder = sprites.GetFolder();
    sprites.SetFolder(folder.Path());
    sprites.AllocateIdentifiers(1);
    {
        sprite_test::LogCapture quiet;
        sprites.Load(listener, 0, "disc", 0);
    }
    lumora::ICollisionChecker* checker = engine.GetCollisionChecker();
    ASSERT_NE(checker, nullptr);
    // Radius 6 each: centres 11.9 apart overlap, 12 apart do not.
    EXPECT_TRUE(checker->SpritesOverlap(0, 0, 1.0f, 0, 0, 1.0f, 11.9f, 0.0f));
    EXPECT_FALSE(checker->SpritesOverlap(0, 0, 1.0f, 0, 0, 1.0f, 12.0f, 0.0f));
    EXPECT_TRUE(checker->PointInSprite(0, 0, 1.0f, 5.9f, 0.0f));
    // Other tests of the engine expect an empty registry.
    sprites.AllocateIdentifiers(0);
    sprites.SetFolder(engineFolder);
}
