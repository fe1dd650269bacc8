// The Destroyer: the final dive's energy floor and its states driven by the script's commands, without a
// window (its damage rules, shared with the Dreadnought, are in BossDamageTest).
#include "game/enemies/AgentState_Destroyer.h"

#include "game/enemies/HeavyAgentHelpers.h"
#include "support/RecordingView.h"
#include "tests/game/enemies/HeavyAgentFixture.h"

#include <gtest/gtest.h>

using heavy_agent_test::HeavyAgentTest;

namespace
{
AgentState& FlyingUp()
{
    return AgentState_Destroyer_FlyingUp::Instance();
}
AgentState& Flip()
{
    return AgentState_Destroyer_Flip::Instance();
}
AgentState& Hovering()
{
    return AgentState_Destroyer_Hovering::Instance();
}
AgentState& Charge()
{
    return AgentState_Destroyer_ChargeAttack::Instance();
}
AgentState& Final()
{
    return AgentState_Destroyer_ChargeAttackFinal::Instance();
}
AgentState& Exit()
{
    return AgentState_Destroyer_GameOverExit::Instance();
}
} // namespace

TEST_F(HeavyAgentTest, DestroyerFinalDiveStartsWithAtLeast500HitPoints)
{
    StartGame(0);
    const struct
    {
        float before;
        float after;
    } cases[] = {{0.0f, 500.0f}, {499.0f, 500.0f}, {500.0f, 500.0f}, {501.0f, 501.0f}, {25200.0f, 25200.0f}};
    for (const auto& c : cases)
    {
        Agent& boss = PlaceBoss(Hovering(), 1040.0f, 300.0f);
        boss.hitPoints = c.before;
        boss.state->SynchronisedAttack(boss, 1);
        EXPECT_EQ(boss.state, &Final());
        EXPECT_EQ(boss.hitPoints, c.after) << "from " << c.before;
    }
}

TEST_F(HeavyAgentTest, DestroyerRisesTurnsOverAndHoversAtItsLine)
{
    StartGame(0);
    Agent& boss = PlaceBoss(FlyingUp(), 1040.0f, 1456.0f, 0.0f, -1.0f);
    EXPECT_EQ(boss.hitPoints, 25200.0f);
    EXPECT_EQ(boss.spriteSet, 13);
    EXPECT_EQ(boss.scale, 1.4f);

    // Rising at 1 unit a frame from 1456 to the hover line at 300 takes about 1156 frames (plus a burst).
    const int rising = UpdateUntilStateChanges(boss, 1400);
    EXPECT_GE(rising, 1150);
    ASSERT_EQ(boss.state, &Flip());
    EXPECT_LE(boss.y, 300.0f);

    // Braking from at most 8 a frame by 0.5 takes 16 frames, the turn-over 67 more.
    const int turning = UpdateUntilStateChanges(boss, 200);
    EXPECT_LE(turning, 17 + 67);
    ASSERT_EQ(boss.state, &Hovering());
    EXPECT_EQ(boss.frame, 58.0f);

    for (int i = 0; i < 600; ++i)
        boss.Update();
    EXPECT_EQ(boss.state, &Hovering());
    // It turns over at the line or, when a burst was under way, a little above it, and holds there.
    EXPECT_LE(boss.y, 300.0f);
    EXPECT_GE(boss.y, 250.0f);
    EXPECT_EQ(boss.vy, 0.0f);
    // It sits above the ship.
    EXPECT_NEAR(boss.x, Ship().x, 400.0f);
}

TEST_F(HeavyAgentTest, DestroyerCommandsDriveItsStatesToTheEnd)
{
    StartGame(0);
    Agent& boss = PlaceBoss(Hovering(), 1040.0f, 300.0f);

    // Any command but 1 is a 1.35 s charge at the ship, then back to hovering.
    boss.state->SynchronisedAttack(boss, 7);
    ASSERT_EQ(boss.state, &Charge());
    const int charge = UpdateUntilStateChanges(boss, 200);
    EXPECT_EQ(charge, 81);
    EXPECT_EQ(boss.state, &Hovering());
    EXPECT_EQ(boss.attackValue, 0.0f);

    // A command arriving while it is still rising switches at once.
    Agent& rising = PlaceBoss(FlyingUp(), 1040.0f, 1456.0f, 0.0f, -1.0f);
    rising.state->SynchronisedAttack(rising, 0);
    EXPECT_EQ(rising.state, &Charge());
    rising.hitPoints = 0.0f;

    // Final dive, shot down: dying for 0.3 s, then the blast, then the slot is free.
    rising.state->SynchronisedAttack(rising, 1);
    ASSERT_EQ(rising.state, &Final());
    rising.OnCollision(Ship(), 500.0f);
    ASSERT_EQ(rising.state, &AgentState_Destroyer_Dying::Instance());
    EXPECT_FALSE(rising.IsCollidable());
    // Commands no longer reach it.
    rising.state->SynchronisedAttack(rising, 0);
    EXPECT_EQ(rising.state, &AgentState_Destroyer_Dying::Instance());
    const int dying = UpdateUntilStateChanges(rising, 100);
    EXPECT_EQ(dying, 18);
    ASSERT_EQ(rising.state, &AgentState_Destroyer_Explosion::Instance());
    EXPECT_EQ(rising.spriteSet, 18);
    EXPECT_FLOAT_EQ(rising.scale, 2.8f);
    EXPECT_EQ(UpdateUntilStateChanges(rising, 200), 90);
    EXPECT_FALSE(rising.state->IsInUse());
}

TEST_F(HeavyAgentTest, DestroyerThatSurvivesTheDiveLeavesWithoutScoring)
{
    StartGame(0);
    PlaceShip(1040.0f, 1100.0f, true);
    Agent& boss = PlaceBoss(Hovering(), 1040.0f, 300.0f);
    boss.state->SynchronisedAttack(boss, 1);
    UpdateUntilStateChanges(boss, 400);
    EXPECT_FALSE(boss.state->IsInUse());
    EXPECT_GT(boss.y, 1200.0f);
    EXPECT_EQ(Ship().score, 0u);
}

TEST_F(HeavyAgentTest, DestroyerLeavesDownwardsWhenNoShipIsInPlay)
{
    StartGame(0);
    Agent& boss = PlaceBoss(Hovering(), 1040.0f, 300.0f);
    RemoveShips();
    boss.Update();
    ASSERT_EQ(boss.state, &Exit());
    UpdateUntilStateChanges(boss, 400);
    EXPECT_FALSE(boss.state->IsInUse());
    EXPECT_GT(boss.y, 1200.0f);
}

TEST_F(HeavyAgentTest, DestroyerFiresBurstsOfThreeAndSmokesWhenLow)
{
    StartGame(1); // enemyFireDelay 1.0: shots 15 frames apart, 54 frames between bursts
    Agent& boss = PlaceBoss(Hovering(), 1040.0f, 300.0f);
    boss.hitPoints = 25200.0f;
    MissileManager& explosions = world->GetExplosions();
    MissileManager& shots = world->GetAgentMissiles();
    std::vector<int> shotFrames;
    for (int frame = 0; frame < 200; ++frame)
    {
        const std::uint32_t before = InUse(shots);
        boss.Update();
        if (InUse(shots) > before)
            shotFrames.push_back(frame);
        shots.ResetAll();
    }
    ASSERT_GE(shotFrames.size(), 6u);
    // Hovering waits 0.9 s, then three shots 0.25 s apart, then 0.9 s.
    EXPECT_NEAR(shotFrames[0], 53, 1);
    EXPECT_NEAR(shotFrames[1] - shotFrames[0], 15, 1);
    EXPECT_NEAR(shotFrames[2] - shotFrames[1], 15, 1);
    EXPECT_NEAR(shotFrames[3] - shotFrames[2], 54, 1);
    EXPECT_NEAR(shotFrames[4] - shotFrames[3], 15, 1);

    // No smoke while the energy is high; at the low mark the hull smokes on every other frame.
    EXPECT_EQ(InUse(explosions), 0u);
    boss.hitPoints = 2100.0f;
    // Through the world's update, which counts the frames.
    for (int i = 0; i < 10; ++i)
        world->Update();
    EXPECT_EQ(InUse(explosions), 5u);
}

TEST_F(HeavyAgentTest, DestroyerDarkensWhileDyingAndShowsItsEnergyBarUntilTheBlast)
{
    StartGame(0);
    Agent& boss = PlaceBoss(Final(), 1040.0f, 500.0f);
    boss.spriteSet = 13;
    boss.frame = 70.0f;
    boss.scale = 1.4f;
    boss.OnCollision(Ship(), 1000.0f);
    ASSERT_EQ(boss.state, &AgentState_Destroyer_Dying::Instance());

    lumora_test::RecordingView view;
    boss.Draw(view, 0.0f);
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_EQ(view.calls[0].colour, lumora::Colour(255, 255, 255, 255));
    boss.state->DrawHud(boss, view);
    EXPECT_GE(view.Count("Gradient"), 1u);

    // The last frame of dying: a quarter of the brightness.
    for (int i = 0; i < 17; ++i)
        boss.Update();
    ASSERT_EQ(boss.state, &AgentState_Destroyer_Dying::Instance());
    view.calls.clear();
    boss.Draw(view, 0.0f);
    EXPECT_NEAR(view.calls[0].colour.r, 255 * (0.25f + 0.75f / 18.0f), 2.0f);

    UpdateUntilStateChanges(boss, 10);
    ASSERT_EQ(boss.state, &AgentState_Destroyer_Explosion::Instance());
    view.calls.clear();
    boss.state->DrawHud(boss, view);
    EXPECT_EQ(view.calls.size(), 0u);
}
