// Checks the game-over screen: the outcome of each ending, the lives bonus added once per showing, the high
// score, the fireworks' timing, the high-score colour's period and where the two buttons lead.
#include "game/flow/GameState_GameOver.h"

#include "game/world/ParticleState.h"
#include "game/world/PlayerState.h"
#include "tests/engine/system/ScopedFileSizeLimit.h"
#include "tests/game/flow/MenuTestFixture.h"

#include <cmath>

namespace
{
class GameState_GameOverTest : public menu_test::MenuTest
{
protected:
    GameState_GameOver& Screen() { return *static_cast<GameState_GameOver*>(states.GameOver); }
    Player& Ship() { return world.GetPlayers().GetPlayer(0); }
    void EndGame(bool bossDestroyed, bool shipPresent, std::int32_t level = 0, bool hardcore = false)
    {
        world.Start(level, hardcore);
        world.SetBossDestroyed(bossDestroyed);
        if (!shipPresent)
            for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
            {
                // The last life lost: out of play with none left.
                world.GetPlayers().GetPlayer(i).state = &PlayerState_NotInUse::Instance();
                world.GetPlayers().GetPlayer(i).lives = 0;
            }
    }
    // Firework sparks only: the running game puts its own particles in the same pool.
    std::size_t SparksInUse()
    {
        std::size_t count = 0;
        MissileManager& pool = world.GetShrapnel();
        for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
            count += pool.GetMissile(i).IsInUse() &&
                     pool.GetMissile(i).state == &ParticleState_Firework::Instance();
        return count;
    }
};

TEST_F(GameState_GameOverTest, OutcomeFollowsHowTheGameEnded)
{
    MakePilots({"Ace"});
    const struct
    {
        const char* what;
        bool bossDestroyed;
        bool shipPresent;
        const char* title;
        const char* outcome;
        unsigned music;
    } cases[] = {
        {"last ship lost", false, false, "Game Over", "No Lives Left", 2},
        {"level ended, boss escaped", false, true, "Game Over", "Dreadnought Escaped", 2},
        {"boss destroyed", true, true, "Awesome!", "Dreadnought Eliminated", 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EndGame(c.bossDestroyed, c.shipPresent);
        services.soundPlayer.Clear();
        host.Enter(states.GameOver);
        EXPECT_EQ(Screen().title.GetText(), c.title);
        EXPECT_EQ(Screen().outcome.GetText(), c.outcome);
        EXPECT_EQ(Screen().bonus.visible, c.bossDestroyed);
        ASSERT_EQ(services.soundPlayer.music.size(), 1u);
        EXPECT_EQ(services.soundPlayer.music[0].musicId, c.music);
        EXPECT_TRUE(services.soundPlayer.music[0].restart);
    }
}

// The level ends (the boss escapes) while ship 0 is not flying: only a ship with no life left has lost them
// all.
TEST_F(GameState_GameOverTest, NoLivesLeftOnlyWhenNoLifeRemains)
{
    const struct
    {
        const char* what;
        PlayerState* state;
        std::uint32_t lives;
        const char* outcome;
    } cases[] = {
        {"blowing up with lives to spare", &PlayerState_Exploding::Instance(), 3, "Dreadnought Escaped"},
        {"blowing up on the last life", &PlayerState_Exploding::Instance(), 1, "No Lives Left"},
        {"out of play before the next life", &PlayerState_NotInUse::Instance(), 2, "Dreadnought Escaped"},
        {"out of play with none left", &PlayerState_NotInUse::Instance(), 0, "No Lives Left"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EndGame(false, false);
        Ship().state = c.state;
        Ship().lives = c.lives;
        host.Enter(states.GameOver);
        EXPECT_EQ(Screen().title.GetText(), "Game Over");
        EXPECT_EQ(Screen().outcome.GetText(), c.outcome);
    }
}

// The Dreadnought's final dive rams the ship as the level ends: the explosion plays out, the ship does not
// come back, and the spare lives are still there.
TEST_F(GameState_GameOverTest, AShipRammedAsTheLevelEndsKeepsItsSpareLives)
{
    world.Start(0, false);
    Ship().SetState(PlayerState_Alive::Instance());
    Ship().lives = 3;
    Ship().SetState(PlayerState_Exploding::Instance());
    world.GetPlayers().EndLevel();
    for (int frame = 0; frame < 600 && Ship().state->IsInUse(); ++frame)
        Ship().Update();
    ASSERT_FALSE(Ship().state->IsInUse());
    EXPECT_EQ(Ship().lives, 2u);
    host.Enter(states.GameOver);
    EXPECT_EQ(Screen().outcome.GetText(), "Dreadnought Escaped");
}

TEST_F(GameState_GameOverTest, LivesBonusPerLifeFollowsTheDifficulty)
{
    MakePilots({"Ace"});
    const struct
    {
        std::int32_t level;
        bool hardcore;
        std::uint32_t perLife;
    } cases[] = {
        {-2, false, 250}, {-1, false, 500}, {0, false, 1000}, {1, false, 1250},
        {2, false, 1500}, {3, false, 2000}, {-1, true, 1000}, {3, true, 4000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.hardcore ? " hardcore" : ""));
        EndGame(true, true, c.level, c.hardcore);
        Ship().lives = 2;
        Ship().score = 700;
        host.Enter(states.GameOver);
        EXPECT_TRUE(Screen().bonus.visible);
        EXPECT_EQ(Screen().bonus.GetText(), "Lives Left Bonus: 2 x " + std::to_string(c.perLife));
        EXPECT_EQ(Ship().score, 700u + 2u * c.perLife);
    }
}

TEST_F(GameState_GameOverTest, LivesBonusIsAddedOncePerShowingAndMakesTheHiscore)
{
    MakePilots({"Ace"});
    EndGame(true, true);
    Ship().lives = 3;
    Ship().score = 500;
    host.Enter(states.GameOver);
    EXPECT_EQ(Screen().bonus.GetText(), "Lives Left Bonus: 3 x 1000");
    EXPECT_EQ(Ship().score, 3500u);
    EXPECT_TRUE(Screen().IsNewHiscore());
    EXPECT_TRUE(Screen().hiscore.visible);
    EXPECT_EQ(services.GetGameConfig()->GetInt("hiscore", 0), 3500);

    // Frames on the screen add nothing more; the next showing adds it again, and is no new high score
    // when the score does not beat the stored one.
    for (int i = 0; i < 120; ++i)
        Screen().Update();
    EXPECT_EQ(Ship().score, 3500u);
    Ship().score = 300;
    Ship().lives = 1;
    host.Enter(states.GameOver);
    EXPECT_EQ(Screen().bonus.GetText(), "Lives Left Bonus: 1 x 1000");
    EXPECT_EQ(Ship().score, 1300u);
    EXPECT_FALSE(Screen().IsNewHiscore());
    EXPECT_FALSE(Screen().hiscore.visible);
    EXPECT_EQ(services.GetGameConfig()->GetInt("hiscore", 0), 3500);
}

// Before, the screen celebrated "New Hiscore!" while the log said the profile could not be written.
TEST_F(GameState_GameOverTest, AHighScoreThatCannotBeSavedIsNeverClaimed)
{
    MakePilots({"Ace"});
    const std::string before = ReadPilotFile("Ace");
    EndGame(false, false);
    Ship().score = 4321;
    {
        // A full disk.
        lumora_test::ScopedFileSizeLimit full(0);
        host.Enter(states.GameOver);
    }
    EXPECT_FALSE(Screen().IsNewHiscore());
    EXPECT_TRUE(Screen().hiscore.visible);
    EXPECT_EQ(Screen().hiscore.GetText(), "Unable to write to Pilot Profile");
    EXPECT_EQ(before, ReadPilotFile("Ace"));
    EXPECT_NE(services.eventLog.str().find("score 4321, new hiscore not saved\n"), std::string::npos)
        << services.eventLog.str();

    // Once the profile can be written again, the next high score is celebrated.
    Ship().score = 5000;
    host.Enter(states.GameOver);
    EXPECT_TRUE(Screen().IsNewHiscore());
    EXPECT_EQ(Screen().hiscore.GetText(), "New Hiscore!");
    EXPECT_NE(ReadPilotFile("Ace").find("hiscore=5000\n"), std::string::npos);
}

TEST_F(GameState_GameOverTest, FireworksStartAfterASecondOnlyAfterAVictory)
{
    for (bool victory : {false, true})
    {
        SCOPED_TRACE(victory ? "victory" : "defeat");
        EndGame(victory, true);
        host.Enter(states.GameOver);
        for (int i = 0; i < 60; ++i)
            Screen().Update();
        world.GetShrapnel().ResetAll();
        EXPECT_EQ(SparksInUse(), 0u);
        Screen().Update();
        if (!victory)
        {
            EXPECT_EQ(SparksInUse(), 0u);
            continue;
        }
        EXPECT_GT(SparksInUse(), 40u) << "a burst of up to 50 sparks on the 61st frame";
        const std::int32_t delay = Screen().GetFireworkDelay();
        EXPECT_GE(delay, 5);
        EXPECT_LE(delay, 15);
        world.GetShrapnel().ResetAll();
        for (int i = 0; i < delay; ++i)
            Screen().Update();
        EXPECT_EQ(SparksInUse(), 0u);
        Screen().Update();
        EXPECT_GT(SparksInUse(), 0u) << "the next burst after the drawn delay";
    }
}

TEST_F(GameState_GameOverTest, HiscoreColourReturnsEverySixtyFrames)
{
    EndGame(false, true);
    host.Enter(states.GameOver);
    const lumora::Colour start = Screen().hiscore.colour;
    bool changed = false;
    for (int i = 0; i < 59; ++i)
    {
        Screen().Update();
        changed = changed || !(Screen().hiscore.colour == start);
    }
    EXPECT_TRUE(changed);
    Screen().Update();
    EXPECT_EQ(Screen().hiscore.colour, start);
}

TEST_F(GameState_GameOverTest, ButtonsPlayAgainOrEndTheGame)
{
    GameSettings(services).SetDifficulty(2);
    GameSettings(services).SetHardcoreMode(true);
    EndGame(false, false);
    host.Enter(states.GameOver);
    host.changes.clear();
    services.eventLog.str("");
    Click(Screen(), Screen().playAgainButton);
    EXPECT_EQ(services.eventLog.str(), "Starting a new game: difficulty 2, hardcore mode\n")
        << "a replay is logged as every game is";
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].next, states.InGame);
    EXPECT_FLOAT_EQ(host.changes[0].fadeSeconds, 0.8f);
    EXPECT_TRUE(world.IsActive());
    EXPECT_EQ(world.GetDifficulty().difficulty, 2);
    EXPECT_TRUE(world.GetDifficulty().oneHitMode);

    for (bool escape : {false, true})
    {
        EndGame(false, false);
        host.Enter(states.GameOver);
        host.changes.clear();
        if (escape)
            Screen().OnSystemKeyPressed(lumora::FixedControlCode::Escape);
        else
            Click(Screen(), Screen().mainMenuButton);
        ASSERT_EQ(host.changes.size(), 1u);
        EXPECT_EQ(host.changes[0].next, states.MenuMain);
        EXPECT_FALSE(world.IsActive()) << "the game is over";
    }
}

// The pad's fire button is also its first menu button, and "Play Again" has the focus as the screen appears.
TEST_F(GameState_GameOverTest, FireStillPressedFromTheGameDoesNotPlayAgain)
{
    namespace code = lumora::FixedControlCode;
    EndGame(false, true);
    host.Enter(states.InGame);
    host.states.Press(code::Joy1);
    host.levels[states.GameOver] = 20.0f;
    host.ChangeState(states.GameOver, 0.8f, 55.0f, false);
    host.changes.clear();
    Screen().OnControlPressed(code::Joy1);
    EXPECT_TRUE(host.changes.empty()) << "the button held since the game";

    host.states.Release(code::Joy1);
    Screen().Update();
    host.states.Press(code::Joy1);
    Screen().OnControlPressed(code::Joy1);
    EXPECT_TRUE(host.changes.empty()) << "hammered while the screen fades in";

    host.levels[states.GameOver] = 100.0f;
    host.states.Release(code::Joy1);
    Screen().Update();
    host.states.Press(code::Joy1);
    Screen().OnControlPressed(code::Joy1);
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].next, states.InGame);
}
} // namespace

namespace
{
// Each game over enters the pilot's table of its difficulty and mode, shows the place it took, and the
// table on disk keeps the outcome, the bonus and the day; a game below the ten kept shows nothing.
TEST_F(GameState_GameOverTest, AGameOverEntersThePilotsTableAndShowsItsPlace)
{
    MakePilots({"Ace"});
    const std::string profileBefore = ReadPilotFile("Ace");
    const struct
    {
        const char* what;
        bool bossDestroyed;
        bool shipPresent;
        std::uint32_t score;
        int place;
    } games[] = {
        {"a loss", false, false, 2000, 1},
        {"a victory, with its bonus", true, true, 1500, 1},
        {"the boss escaped, a lower score", false, true, 1000, 3},
    };
    std::uint32_t victoryScore = 0;
    std::uint32_t victoryBonus = 0;
    for (const auto& g : games)
    {
        SCOPED_TRACE(g.what);
        EndGame(g.bossDestroyed, g.shipPresent, 1, true);
        Ship().score = g.score;
        host.Enter(states.GameOver);
        if (g.bossDestroyed)
        {
            victoryScore = Ship().score;
            victoryBonus = Ship().lives * Screen().GetLifeBonus();
            ASSERT_GT(victoryBonus, 0u);
            ASSERT_EQ(victoryScore, g.score + victoryBonus);
        }
        EXPECT_EQ(Screen().GetTableEntry().place, g.place);
        EXPECT_TRUE(Screen().GetTableEntry().saved);
        EXPECT_TRUE(Screen().tablePlace.visible);
        EXPECT_EQ(Screen().tablePlace.GetText(),
                  HighScoreTable::Ordinal(g.place) + " place in the High Scores");
    }
    EXPECT_EQ(ReadFile(folder + "Ace.scores"),
              "Quorvane high scores 1\n" + std::string("1 hardcore ") + std::to_string(victoryScore) +
                  " eliminated " + std::to_string(victoryBonus) + " 2026-03-14\n" +
                  "1 hardcore 2000 nolives 0 2026-03-14\n" + "1 hardcore 1000 escaped 0 2026-03-14\n");
    // The table lives in its own file: the profile changed only for the single high score.
    EXPECT_NE(ReadPilotFile("Ace"), profileBefore);
    EXPECT_EQ(ReadPilotFile("Ace").find("scores"), std::string::npos);

    // Ten better games of that difficulty and mode: an eleventh, lower one takes no place and shows none.
    for (int i = 0; i < 8; ++i)
    {
        EndGame(false, false, 1, true);
        Ship().score = 50000;
        host.Enter(states.GameOver);
    }
    EndGame(false, false, 1, true);
    Ship().score = 10;
    host.Enter(states.GameOver);
    EXPECT_EQ(Screen().GetTableEntry().place, 0);
    EXPECT_FALSE(Screen().tablePlace.visible);
    // Another mode has a list of its own.
    EndGame(false, false, 1, false);
    Ship().score = 10;
    host.Enter(states.GameOver);
    EXPECT_EQ(Screen().GetTableEntry().place, 1);
}

TEST_F(GameState_GameOverTest, ATableThatCannotBeWrittenIsSaidSoAndKept)
{
    MakePilots({"Ace"});
    EndGame(false, false);
    Ship().score = 700;
    host.Enter(states.GameOver);
    const std::string before = ReadFile(folder + "Ace.scores");
    ASSERT_FALSE(before.empty());
    EndGame(false, false);
    Ship().score = 900;
    {
        lumora_test::ScopedFileSizeLimit full(0);
        host.Enter(states.GameOver);
    }
    EXPECT_EQ(Screen().GetTableEntry().place, 1);
    EXPECT_FALSE(Screen().GetTableEntry().saved);
    EXPECT_TRUE(Screen().tablePlace.visible);
    EXPECT_EQ(Screen().tablePlace.GetText(), "Unable to save the High Scores");
    EXPECT_EQ(ReadFile(folder + "Ace.scores"), before);
    EXPECT_NE(services.eventLog.str().find("cannot write the table"), std::string::npos)
        << services.eventLog.str();
}
} // namespace
