// Checks the in-game screen: music on entry, the F1 speed-up, pausing, the F2 readout, the end of the game
// and what it draws while fading in.
#include "game/flow/GameState_InGame.h"

#include "engine/input/FixedControlTable.h"
#include "game/flow/Game.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameStates.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"
#include "support/FakeGUIHost.h"
#include "support/FakeGameServices.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

namespace
{
namespace code = lumora::FixedControlCode;

// A ship in play, whatever it does.
class PresentShip : public PlayerState_NotInUse
{
public:
    // Only these two answers change, so the end-of-game check sees a ship in play while every
    // other behaviour is inherited from PlayerState_NotInUse.
    bool IsInUse() override { return true; }
    bool IsShipPresent() override { return true; }
};

// A screen that draws the in-game screen beneath itself, as a pause menu over the game would.
class ScreenOverGame : public lumora::GameState
{
public:
    // When null, Draw only counts the call; when set, the named state is drawn inside this one's
    // Draw, which lets a test build a loop between the two screens.
    lumora::GameState* beneath = nullptr;
    // Counts every Draw call, so a test can tell whether the in-game screen drew the screen it
    // came from, and whether that drawing recursed.
    int draws = 0;
    void OnControlPressed(int) override {}
    void OnSystemKeyPressed(int) override {}
    void OnCharacterEntered(char) override {}
    void Activate() override {}
    void Update() override {}
    bool ShowsMouseCursor() override { return false; }
    bool IsOverlay() override { return false; }
    void Draw(lumora::IView* view) override
    {
        ++draws;
        if (beneath != nullptr)
            beneath->Draw(view);
    }
};

class GameState_InGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default bindings, so that the pause controls exist.
        Game game;
        game.SetServices(services);
        auto& controls = *services.GetCustomControlResource();
        controls.AllocateIdentifiers(static_cast<int>(GameResources::customControlCount));
        for (unsigned id = 0; id < GameResources::customControlCount; ++id)
            controls.Initialise(static_cast<int>(id), GameResources::customControls[id].defaultCode,
                                GameResources::customControls[id].nameId);
        world.Start(0, false);
        // Ship 0 is given the always-present state so that a Frame does not end the game; ship 1
        // keeps whatever state Start gave it.
        world.GetPlayers().GetPlayer(0).state = &present;
        // Entering comes last, so the in-game screen activates with the world already started and
        // a ship present.
        host.Enter(states.InGame);
    }

    // states.InGame is held as a base pointer; the cast relies on it pointing at the in-game
    // screen.
    GameState_InGame& inGame() { return *static_cast<GameState_InGame*>(states.InGame); }
    // One frame as the engine runs it: the binding table first, then the state.
    void Frame()
    {
        // Presses and releases made through controlStates take effect only when the resource
        // updates, so a press followed by Frame is seen within that same frame.
        services.controls.GetResource().Update();
        host.current->Update();
    }

    // Members are constructed in declaration order, and world and states take services in their
    // initialisers, so services must stay declared before them.
    lumora_test::FakeGameServices services;
    lumora_test::FakeGUIHost host;
    World world{services};
    GameStates states{services, host, world};
    PresentShip present;
};

TEST_F(GameState_InGameTest, EnteringPlaysTheLevelMusicWithoutRestartingItAndClearsTheReadout)
{
    // A non-zero offset makes the F2 readout non-empty, so the check after Activate shows that
    // entering clears it.
    services.soundPlayer.musicOffset = 42.0f;
    inGame().OnSystemKeyPressed(code::F2);
    EXPECT_FALSE(inGame().GetDebugText().empty());
    services.soundPlayer.Clear();
    inGame().Activate();
    ASSERT_EQ(services.soundPlayer.music.size(), 1u);
    EXPECT_EQ(services.soundPlayer.music[0].musicId, static_cast<unsigned>(MusicMars));
    EXPECT_FLOAT_EQ(services.soundPlayer.music[0].volume, 100.0f);
    EXPECT_FLOAT_EQ(services.soundPlayer.music[0].fadeSeconds, 3.0f);
    // Entering carries on with the music already playing instead of rewinding it.
    EXPECT_FALSE(services.soundPlayer.music[0].restart);
    EXPECT_TRUE(inGame().GetDebugText().empty());
}

TEST_F(GameState_InGameTest, HoldingF1SpeedsTheMusicUpEightfoldAndHoldsBackNewEnemiesUntilReleased)
{
    // The frames run in order, so the last one shows that releasing F1 brings the pitch back to 1
    // and frees the enemy slots again.
    const struct
    {
        bool held;
        float pitch;
    } frames[] = {{false, 1.0f}, {true, 8.0f}, {true, 8.0f}, {false, 1.0f}};
    for (const auto& f : frames)
    {
        if (f.held)
            services.controlStates.Press(code::F1);
        else
            services.controlStates.Release(code::F1);
        Frame();
        EXPECT_FLOAT_EQ(services.soundPlayer.musicPitch, f.pitch) << f.held;
        // Both enemy pools: rocks break into new rocks, and gun turrets come from the rock pool.
        EXPECT_EQ(world.GetAgents().GetFreeAgent() == nullptr, f.held);
        EXPECT_EQ(world.GetRocks().GetFreeAgent() == nullptr, f.held);
    }
    // Holding F1 changes speed only, never the screen.
    EXPECT_EQ(host.current, states.InGame);
}

TEST_F(GameState_InGameTest, EscapeAndBothPauseControlsPauseIntoTheMainMenuKeepingTheGame)
{
    const struct
    {
        const char* what;
        int fixedCode; // 0: the Escape key
        bool pauses;
    } cases[] = {
        {"Escape", 0, true},
        {"keyboard set's pause (Joy7)", 100, true},
        {"controller set's pause (Joy8)", 101, true},
        {"fire", 33, false},
        {"F1", code::F1, false},
    };
    // Every case re-enters the screen, releases all controls and runs one frame before its input,
    // so nothing held from an earlier case is still down.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        host.Enter(states.InGame);
        host.changes.clear();
        services.soundPlayer.Clear();
        services.controlStates.ReleaseAll();
        Frame();
        if (c.fixedCode == 0)
            host.current->OnSystemKeyPressed(code::Escape);
        else
        {
            // A bound control is seen through the frame's binding update, whereas Escape arrives
            // as a system key call without any frame.
            services.controlStates.Press(c.fixedCode);
            Frame();
        }
        if (!c.pauses)
        {
            EXPECT_TRUE(host.changes.empty());
            EXPECT_EQ(services.soundPlayer.pauses, 0);
            continue;
        }
        ASSERT_EQ(host.changes.size(), 1u);
        EXPECT_EQ(host.changes[0].next, states.MenuMain);
        EXPECT_FLOAT_EQ(host.changes[0].fadeSeconds, 0.4f);
        EXPECT_FLOAT_EQ(host.changes[0].overlap, 100.0f);
        EXPECT_FALSE(host.changes[0].skipActivate);
        // Counts the calls that pause the sound player: pausing must happen exactly once, and a
        // non-pausing case must leave it at zero.
        EXPECT_EQ(services.soundPlayer.pauses, 1);
        EXPECT_TRUE(world.IsActive()) << "a paused game can be continued";
    }
}

TEST_F(GameState_InGameTest, LosingTheLastShipEndsTheGameInTheSameUpdate)
{
    // Ships 0 and 1 are set per case: only both absent ends the game, and it must do so within the
    // single Frame that follows.
    const struct
    {
        bool first, second;
        bool ends;
    } cases[] = {{true, false, false}, {false, true, false}, {true, true, false}, {false, false, true}};
    for (const auto& c : cases)
    {
        host.Enter(states.InGame);
        host.changes.clear();
        world.GetPlayers().GetPlayer(0).state =
            c.first ? static_cast<PlayerState*>(&present) : &PlayerState_NotInUse::Instance();
        world.GetPlayers().GetPlayer(1).state =
            c.second ? static_cast<PlayerState*>(&present) : &PlayerState_NotInUse::Instance();
        Frame();
        if (!c.ends)
        {
            EXPECT_TRUE(host.changes.empty()) << c.first << c.second;
            continue;
        }
        ASSERT_EQ(host.changes.size(), 1u);
        EXPECT_EQ(host.changes[0].next, states.GameOver);
        EXPECT_FLOAT_EQ(host.changes[0].fadeSeconds, 0.8f);
        EXPECT_FLOAT_EQ(host.changes[0].overlap, 55.0f);
    }
}

// A ship that blows up with lives left is not a lost game: the explosion plays out, a new ship flies in,
// and only an explosion on the last life ends the game.
TEST_F(GameState_InGameTest, AnExplosionWithLivesLeftIsNotTheEndOfTheGame)
{
    const struct
    {
        std::uint32_t lives;
        bool ends;
    } cases[] = {{3, false}, {2, false}, {1, true}};
    for (const auto& c : cases)
    {
        world.Start(0, false);
        host.Enter(states.InGame);
        host.changes.clear();
        Player& ship = world.GetPlayers().GetPlayer(0);
        ship.lives = c.lives;
        ship.SetState(PlayerState_Exploding::Instance());
        bool ended = false;
        bool respawned = false;
        // The loop stops at the first game-over change or respawn; the 600-frame cap makes a ship
        // that does neither fail the test instead of hanging it.
        for (int frame = 0; frame < 600 && !ended && !respawned; ++frame)
        {
            Frame();
            // Any state change counts as ended here; the check below then requires it to be the
            // game-over screen.
            ended = !host.changes.empty();
            respawned = ship.state == &PlayerState_Spawning::Instance();
        }
        EXPECT_EQ(ended, c.ends) << c.lives << " lives";
        EXPECT_EQ(respawned, !c.ends) << c.lives << " lives";
        if (ended)
        {
            EXPECT_EQ(host.changes[0].next, states.GameOver);
        }
    }
}

TEST_F(GameState_InGameTest, TheLevelsMusicReachingItsEndEndsTheGame)
{
    // The world's start plays the level's music from its beginning; the test then moves its position.
    services.soundPlayer.musicOffset = 424.0f;
    // At 424.0 seconds the level is not yet over, and at 424.5 it is, so the end of the music lies
    // between these two offsets.
    Frame();
    EXPECT_TRUE(host.changes.empty());
    services.soundPlayer.musicOffset = 424.5f;
    Frame();
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].next, states.GameOver);
    EXPECT_FLOAT_EQ(host.changes[0].fadeSeconds, 0.8f);
    EXPECT_FLOAT_EQ(host.changes[0].overlap, 55.0f);
}

TEST_F(GameState_InGameTest, F2ShowsTheMusicPositionOtherKeysDoNothing)
{
    services.soundPlayer.musicOffset = 12.5f;
    // The readout is the offset at the moment F2 is pressed, shown as "12.5".
    inGame().OnSystemKeyPressed(code::F2);
    EXPECT_EQ(inGame().GetDebugText(), "12.5");
    // F12 and F1 leave the readout as it was and change no state.
    inGame().OnSystemKeyPressed(code::F12);
    inGame().OnSystemKeyPressed(code::F1);
    EXPECT_EQ(inGame().GetDebugText(), "12.5");
    EXPECT_TRUE(host.changes.empty());

    lumora_test::RecordingView view;
    inGame().Draw(&view);
    // The readout is drawn last, over the world and its head-up display.
    auto texts = view.Only("Text");
    ASSERT_FALSE(texts.empty());
    // Erasing all but the last entry keeps only the final text drawn, which must be the readout.
    texts.erase(texts.begin(), texts.end() - 1);
    EXPECT_EQ(texts[0].text, "12.5");
    EXPECT_EQ(texts[0].set, FontDefault);
    EXPECT_FLOAT_EQ(texts[0].size, 24.0f);
    EXPECT_FLOAT_EQ(texts[0].x, 0.0f);
    EXPECT_FLOAT_EQ(texts[0].y, 100.0f);
    EXPECT_FLOAT_EQ(texts[0].w, 1000.0f);
    EXPECT_FLOAT_EQ(texts[0].h, 1000.0f);
    EXPECT_EQ(texts[0].alignment, 0);
    EXPECT_EQ(texts[0].colour, lumora::Colour(0, 255, 128, 255));
}

TEST_F(GameState_InGameTest, WhileFadingInTheScreenItCameFromStaysOnShow)
{
    ScreenOverGame menu;
    host.current = &menu;
    host.previous = nullptr;
    // ChangeState records the screen current at the call as previous; that is why current is set
    // by hand and previous cleared first.
    host.ChangeState(states.InGame, 0.4f, 55.0f, false);
    ASSERT_EQ(host.previous, &menu);

    lumora_test::RecordingView view;
    // A level of 40 means the in-game screen is still fading in, so its Draw draws the previous
    // screen, and the draw count rises.
    host.levels[states.InGame] = 40.0f;
    inGame().Draw(&view);
    EXPECT_EQ(menu.draws, 1);

    // The menu draws the game beneath it: that must not recurse.
    menu.beneath = states.InGame;
    // The count rises by one only: the in-game Draw reached again through the menu did not draw
    // the menu a second time.
    inGame().Draw(&view);
    EXPECT_EQ(menu.draws, 2);

    host.levels[states.InGame] = 100.0f;
    inGame().Draw(&view);
    EXPECT_EQ(menu.draws, 2) << "faded in: the world is drawn instead";
    // A null view must be accepted once the screen has faded in.
    inGame().Draw(nullptr);
}
} // namespace
