// The demo: the shipped file plays back to its recorded digest (a demo that drifted from the game fails
// here, not on a player's screen), and the main menu starts it after half a minute idle, stops it on any
// press without acting on that press, and leaves the pilot's game and files alone.
#include "game/flow/ReplayDemo.h"

#include "game/flow/WorldDigest.h"
#include "game/flow/GameState_HighScores.h"
#include "game/flow/GameState_MenuMain.h"
#include "game/flow/ReplayPlayer.h"
#include "game/flow/ReplayStore.h"
#include "support/HeadlessWorld.h"
#include "support/RecordingView.h"
#include "tests/game/flow/MenuTestFixture.h"

#include <algorithm>
#include <filesystem>

namespace
{
namespace code = lumora::FixedControlCode;

std::string ShippedDemoPath()
{
    return (std::filesystem::path(QUORVANE_BINARY_PATH).parent_path().parent_path() / ReplayDemo::folderName /
            ReplayDemo::fileName)
        .string();
}

TEST(ReplayDemoTest, TheShippedDemoPlaysBackToItsRecordedDigest)
{
    if (lumora_test::GeneratedArt() == nullptr)
        GTEST_SKIP() << "a build without generated assets has no demo";
    Replay demo;
    std::string reason;
    ASSERT_TRUE(ReplayStore::Load(ShippedDemoPath(), "v1.00", demo, reason))
        << ShippedDemoPath() << ": " << reason;
    EXPECT_EQ(demo.pilot, "Demo");
    EXPECT_GT(demo.frames.size(), 600u) << "a demo that ends at once shows nothing";

    lumora_test::FakeGameServices services;
    services.UseSpriteResource(lumora_test::GeneratedArt());
    ReplayPlayer player(services, demo, false);
    player.Start();
    while (player.Step())
    {
    }
    EXPECT_TRUE(player.Matches()) << "diverged at frame " << player.GetDivergedFrame();
    // The scripted pilot plays: it shoots something down.
    EXPECT_GT(demo.finalScore, 0u);
}

// The script is the game's own: recording it again gives the same game, on any machine.
TEST(ReplayDemoTest, RecordingTheScriptTwiceGivesTheSameGame)
{
    lumora_test::FakeGameServices services;
    lumora_test::AddGeneratedSpriteSets(services.sprites);
    const Replay first = ReplayDemo::Record(services, "v1.00");
    const Replay second = ReplayDemo::Record(services, "v1.00");
    EXPECT_EQ(first.Encode(), second.Encode());
}

class DemoMenuTest : public menu_test::MenuTest
{
protected:
    GameState_MenuMain& Menu() { return *static_cast<GameState_MenuMain*>(states.MenuMain); }
    void ShowMenuWithDemo()
    {
        Replay demo;
        demo.gameVersion = "v1.00";
        lumora_test::FakeGameServices recording;
        lumora_test::AddGeneratedSpriteSets(recording.sprites);
        demo = ReplayDemo::Record(recording, "v1.00");
        demo.frames.resize(120);
        demo.checkpoints.clear();
        Menu().SetDemo(demo);
        host.Enter(states.MenuMain);
        host.changes.clear();
    }
    void Idle(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Menu().Update();
    }
};

TEST_F(DemoMenuTest, StartsAfterHalfAMinuteIdleAndAnyPressStopsItWithoutActing)
{
    ShowMenuWithDemo();
    Idle(GameState_MenuMain::idleFramesBeforeDemo - 1);
    EXPECT_FALSE(Menu().IsDemoPlaying());
    Idle(1);
    ASSERT_TRUE(Menu().IsDemoPlaying());
    EXPECT_NE(services.eventLog.str().find("Demo started"), std::string::npos);

    // Return would start a new game from the focused button: here it only stops the demo.
    Menu().OnControlPressed(code::Return);
    Menu().OnSystemKeyPressed(code::Return);
    EXPECT_FALSE(Menu().IsDemoPlaying());
    EXPECT_TRUE(host.changes.empty()) << "the press that stopped the demo also acted on the menu";
    EXPECT_EQ(Menu().GetIdleFrames(), 0);
    Idle(1);
    Menu().OnControlPressed(code::Return);
    EXPECT_FALSE(host.changes.empty()) << "the menu takes presses again after the demo";
}

TEST_F(DemoMenuTest, ADemoRunsToItsEndThenTheHighScoresThenTheNextDemo)
{
    ShowMenuWithDemo();
    Idle(GameState_MenuMain::idleFramesBeforeDemo);
    ASSERT_TRUE(Menu().IsDemoPlaying());
    Idle(120);
    EXPECT_FALSE(Menu().IsDemoPlaying());
    EXPECT_NE(services.eventLog.str().find("Demo stopped at frame 120: it ended"), std::string::npos);

    // Between demos the table shows for a few seconds by itself, then the menu is back.
    ASSERT_EQ(host.current, states.HighScores);
    auto& table = *static_cast<GameState_HighScores*>(states.HighScores);
    EXPECT_TRUE(table.IsAttract());
    for (int frame = 0; frame < GameState_HighScores::attractFrames; ++frame)
        table.Update();
    ASSERT_EQ(host.current, states.MenuMain);

    Idle(GameState_MenuMain::idleFramesBeforeDemo);
    EXPECT_TRUE(Menu().IsDemoPlaying()) << "the cycle goes on";
}

TEST_F(DemoMenuTest, TheDemoShowsThePilotsHighScore)
{
    services.GetGameConfig()->SetInt("hiscore", 4321, true);
    ShowMenuWithDemo();
    Idle(GameState_MenuMain::idleFramesBeforeDemo);
    ASSERT_TRUE(Menu().IsDemoPlaying());
    lumora_test::RecordingView view;
    Menu().Draw(&view);
    std::vector<std::string> texts;
    for (const auto& call : view.Only("Text"))
        texts.push_back(call.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "HI 004321"), texts.end())
        << "the head-up display shows the pilot's high score, as in a game";
}

// Pressing keys keeps the menu awake, and a paused game beneath the menu never gives way to the demo.
TEST_F(DemoMenuTest, NoDemoWhileSomeoneIsThereOrAGameIsPaused)
{
    ShowMenuWithDemo();
    for (int i = 0; i < 3; ++i)
    {
        Idle(GameState_MenuMain::idleFramesBeforeDemo - 10);
        Menu().OnControlPressed(code::DownArrow);
    }
    EXPECT_FALSE(Menu().IsDemoPlaying());

    world.Start(0, false);
    host.Enter(states.MenuMain);
    const std::uint32_t pausedAt = world.GetFrameCount();
    Idle(2 * GameState_MenuMain::idleFramesBeforeDemo);
    EXPECT_FALSE(Menu().IsDemoPlaying());
    EXPECT_EQ(world.GetFrameCount(), pausedAt) << "the paused game must not move";
}
} // namespace
