// The Dreadnought: its commands, repair limits, flank launches, firing attack and the end of the level, all
// stepped without a window (its damage rules, shared with the Destroyer, are in BossDamageTest).
#include "game/enemies/AgentState_Dreadnought.h"

#include "game/enemies/AgentShotState.h"
#include "game/enemies/AgentState_Destroyer.h"
#include "game/enemies/AgentState_Interceptor.h"
#include "tests/game/enemies/HeavyAgentFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using heavy_agent_test::HeavyAgentTest;

namespace
{
// These accessors return the Dreadnought's state singletons as functions, so the tables below can
// hold plain function pointers.
AgentState& FlyingUp()
{
    return AgentState_Dreadnought_FlyingUp::Instance();
}
AgentState& Flip()
{
    return AgentState_Dreadnought_Flip::Instance();
}
AgentState& Hovering()
{
    return AgentState_Dreadnought_Hovering::Instance();
}
AgentState& Charge()
{
    return AgentState_Dreadnought_ChargeAttack::Instance();
}
AgentState& Final()
{
    return AgentState_Dreadnought_ChargeAttackFinal::Instance();
}
AgentState& Retreat()
{
    return AgentState_Dreadnought_Retreat::Instance();
}
AgentState& Firing()
{
    return AgentState_Dreadnought_FiringAttack::Instance();
}
} // namespace

TEST_F(HeavyAgentTest, DreadnoughtCommandsSwitchItsStates)
{
    StartGame(0);
    // Command kinds 0 and 1 start the charge and the final dive. Kinds 2, 3 and 8 keep it hovering
    // but silence its fire. Kinds 4 to 6 send it into retreat, 5 and 6 with a repair target of
    // half or a quarter of 63000 in phaseTimer. Kind 7 starts the firing attack, and kind 9
    // changes nothing.
    const struct
    {
        std::uint32_t kind;
        AgentState& (*state)();
        float phaseTimer;
        bool silenced;
    } cases[] = {
        {0, Charge, 0.0f, false},      {1, Final, 0.0f, false},   {2, Hovering, 0.0f, true},
        {3, Hovering, 0.0f, true},     {4, Retreat, 0.0f, false}, {5, Retreat, 31500.0f, false},
        {6, Retreat, 15750.0f, false}, {7, Firing, 0.0f, false},  {8, Hovering, 0.0f, true},
        {9, Hovering, 0.0f, false},
    };
    for (const auto& c : cases)
    {
        Agent& boss = PlaceBoss(Hovering(), 1040.0f, 200.0f);
        // The fire timer starts at 1.0, so a switch to 1000 shows up as silencing and anything
        // else as not.
        boss.fireTimer = 1.0f;
        boss.state->SynchronisedAttack(boss, c.kind);
        EXPECT_EQ(boss.state, &c.state()) << "kind " << c.kind;
        EXPECT_EQ(boss.phaseTimer, c.phaseTimer) << "kind " << c.kind;
        EXPECT_EQ(boss.fireTimer == 1000.0f, c.silenced) << "kind " << c.kind;
    }
}

TEST_F(HeavyAgentTest, DreadnoughtRepairsOnlyAboveTheScreenAndOnlyUpToItsTarget)
{
    StartGame(0);
    // Kind 6 repairs 63 a frame up to a quarter of 63000, and kind 5 up to half. Kind 4 retreats
    // without repairing. Starting at 15700, one step of 63 would reach 15763, so the last step is
    // clipped to 15750.
    const struct
    {
        std::uint32_t kind;
        float before;
        int frames;
        float after;
    } cases[] = {
        {6, 0.0f, 100, 6300.0f},      // 63 a frame
        {6, 0.0f, 600, 15750.0f},     // never more than a quarter
        {6, 15700.0f, 10, 15750.0f},  // the last step stops at the target
        {5, 0.0f, 900, 31500.0f},     // half
        {5, 40000.0f, 300, 40000.0f}, // already above half: withdraws without repairing
        {4, 1000.0f, 300, 1000.0f},   // no repair
    };
    for (const auto& c : cases)
    {
        // A y of -300 puts the boss above the screen, the only place the test sees repair happen.
        Agent& boss = PlaceBoss(Hovering(), 1040.0f, -300.0f);
        boss.hitPoints = c.before;
        boss.state->SynchronisedAttack(boss, c.kind);
        for (int i = 0; i < c.frames; ++i)
            boss.Update();
        EXPECT_EQ(boss.state, &Retreat());
        EXPECT_FLOAT_EQ(boss.hitPoints, c.after) << "kind " << c.kind << " from " << c.before;
    }

    // Below the repair height it climbs away firing and does not repair.
    Agent& boss = PlaceBoss(Hovering(), 1040.0f, 400.0f);
    boss.hitPoints = 0.0f;
    boss.state->SynchronisedAttack(boss, 6);
    boss.Update();
    EXPECT_EQ(boss.hitPoints, 0.0f);
    EXPECT_LT(boss.vy, 0.0f);
    // On its first update below the repair height it has already fired at least once.
    EXPECT_GE(InUse(world->GetAgentMissiles()), 1u);
}

TEST_F(HeavyAgentTest, DreadnoughtLaunchesFightersFromEitherFlank)
{
    StartGame(0);
    PlaceShip(1800.0f, 1000.0f, true);
    Agent& boss = PlaceBoss(Hovering(), 1040.0f, 200.0f, 2.0f, 0.0f);
    boss.spriteSet = 14;
    boss.frame = 70.0f;
    boss.scale = 1.9f;
    // The hangars lie 0.34375 of the sprite's width either side, at scale 1.9.
    const float offset =
        static_cast<float>(services.sprites.GetSpriteWidth(SpriteDreadnought, 0)) * 0.34375f * 1.9f;
    const struct
    {
        std::uint32_t kind;
        float x;
    } cases[] = {{2, 1040.0f - offset}, {3, 1040.0f + offset}};
    for (const auto& c : cases)
    {
        boss.state->SynchronisedAttack(boss, c.kind);
        Agent* fighter = nullptr;
        // Every agent slot but the last is searched. The fighter is identified by its launch x, to
        // within 0.01.
        for (std::uint32_t i = 0; i + 1 < world->GetAgents().GetCount(); ++i)
        {
            Agent& a = world->GetAgents().GetAgent(i);
            if (a.state->IsInUse() && std::abs(a.x - c.x) < 0.01f)
                fighter = &a;
        }
        ASSERT_NE(fighter, nullptr) << "kind " << c.kind;
        EXPECT_EQ(fighter->state, &AgentState_MiniInterceptor_SpinOffSideways::Instance());
        // The fighter leaves 24 units below the boss's centre at scale 1.9, so 200 plus 45.6.
        EXPECT_FLOAT_EQ(fighter->y, 200.0f + 1.9f * 24.0f);
        // Half the Dreadnought's speed, plus 1.25 towards the ship on the right.
        EXPECT_FLOAT_EQ(fighter->vx, 1.0f + 1.25f);
        EXPECT_GE(fighter->turnY, 480.0f);
        EXPECT_LE(fighter->turnY, 600.0f);
        // Each launch also silences the boss, setting its fire timer to 1000.
        EXPECT_EQ(boss.fireTimer, 1000.0f);
    }
}

TEST_F(HeavyAgentTest, DreadnoughtFlankLaunchWithEveryAgentSlotBusyLaunchesNothingButStillSilencesIt)
{
    StartGame(0);
    Agent& boss = PlaceBoss(Hovering(), 1040.0f, 200.0f);
    AgentManager& agents = world->GetAgents();
    // Every slot but the last is given a Destroyer state, which counts as in use, so the launch
    // finds no free slot.
    for (std::uint32_t i = 0; i + 1 < agents.GetCount(); ++i)
        agents.GetAgent(i).state = &AgentState_Destroyer_Hovering::Instance();
    boss.fireTimer = 0.5f;
    boss.state->SynchronisedAttack(boss, 2);
    EXPECT_EQ(boss.fireTimer, 1000.0f);
    // No slot's state is overwritten by the failed launch.
    for (std::uint32_t i = 0; i + 1 < agents.GetCount(); ++i)
        EXPECT_EQ(agents.GetAgent(i).state, &AgentState_Destroyer_Hovering::Instance());
}

TEST_F(HeavyAgentTest, DreadnoughtFiringAttackFiresThirteenSalvoPairsStraightDownThenHovers)
{
    StartGame(0);
    PlaceShip(1040.0f, 1100.0f, true);
    Agent& boss = PlaceBoss(Hovering(), 1040.0f, 200.0f);
    boss.scale = 1.9f;
    boss.hitPoints = 63000.0f;
    boss.state->SynchronisedAttack(boss, 7);
    ASSERT_EQ(boss.state, &Firing());
    MissileManager& shots = world->GetAgentMissiles();
    std::uint32_t bullets = 0;
    std::uint32_t flashes = 0;
    int frames = 0;
    // The 600-frame limit stops the loop if the firing attack never ends.
    while (boss.state == &Firing() && frames < 600)
    {
        boss.Update();
        ++frames;
        for (std::uint32_t i = 0; i < shots.GetCount(); ++i)
        {
            Missile& m = shots.GetMissile(i);
            if (m.state == &AgentShotState_MiniPlasmaBullet::Instance())
            {
                ++bullets;
                EXPECT_EQ(m.vx, 0.0f);
                EXPECT_EQ(m.vy, 25.0f);
                // Each bullet leaves 23 units either side of the boss's centre, scaled by 1.9, and
                // falls straight down at 25 a frame. The 26 bullets and 26 muzzle flashes make the
                // thirteen pairs.
                EXPECT_NEAR(std::abs(m.x - boss.x), 23.0f * 1.9f, 0.01f);
            }
            else if (m.state == &AgentShotState_PlasmaBulletMuzzleFlash::Instance())
            {
                ++flashes;
            }
        }
        shots.ResetAll();
    }
    EXPECT_EQ(boss.state, &Hovering());
    EXPECT_EQ(bullets, 26u);
    EXPECT_EQ(flashes, 26u);
    // Returning to hovering clears the state timer, so the next phase starts from zero.
    EXPECT_EQ(boss.stateTimer, 0.0f);
}

TEST_F(HeavyAgentTest, DreadnoughtRisesTurnsOverAndWaitsSilently)
{
    StartGame(0);
    Agent& boss = PlaceBoss(FlyingUp(), 1040.0f, 1456.0f, 0.0f, -1.5f);
    EXPECT_EQ(boss.hitPoints, 63000.0f);
    EXPECT_EQ(boss.spriteSet, 14);
    EXPECT_FLOAT_EQ(boss.scale, 1.9f);
    UpdateUntilStateChanges(boss, 1200);
    ASSERT_EQ(boss.state, &Flip());
    EXPECT_LE(boss.y, 200.0f);
    UpdateUntilStateChanges(boss, 200);
    ASSERT_EQ(boss.state, &Hovering());
    // No homing fire until the first command.
    EXPECT_EQ(boss.fireTimer, 1000.0f);
    MissileManager& shots = world->GetAgentMissiles();
    // Any shots left from the climb are cleared, so the count below only covers the hovering
    // frames.
    shots.ResetAll();
    for (int i = 0; i < 600; ++i)
        boss.Update();
    EXPECT_EQ(InUse(shots), 0u);
}

TEST_F(HeavyAgentTest, DreadnoughtDestroyedInItsFinalDiveWinsTheLevel)
{
    StartGame(0);
    Agent& boss = PlaceBoss(Hovering(), 1040.0f, 200.0f);
    boss.hitPoints = 0.0f;
    boss.state->SynchronisedAttack(boss, 1);
    // The final dive lifts 0 hit points to its floor of 500. Then 499 damage leaves 1 and keeps it
    // diving, and the last 1 destroys it.
    EXPECT_EQ(boss.hitPoints, 500.0f);
    boss.OnCollision(Ship(), 499.0f);
    EXPECT_EQ(boss.state, &Final());
    boss.OnCollision(Ship(), 1.0f);
    ASSERT_EQ(boss.state, &AgentState_Dreadnought_Dying::Instance());
    // The 10000 matches the level-0 Dreadnought score and is credited when it is shot down, before
    // the explosion.
    EXPECT_EQ(Ship().score, 10000u);
    EXPECT_FALSE(Ship().levelOver) << "the level goes on while it dies";
    const int dying = UpdateUntilStateChanges(boss, 100);
    // The boss dies for 30 updates. The explosion that follows marks the boss destroyed and ends
    // the level, then frees the slot after 90 more updates.
    EXPECT_EQ(dying, 30);
    ASSERT_EQ(boss.state, &AgentState_Dreadnought_Explosion::Instance());
    EXPECT_TRUE(world->IsBossDestroyed());
    // Its explosion ends the level: the ship flies off the top.
    EXPECT_TRUE(Ship().levelOver);
    EXPECT_EQ(Ship().state, &PlayerState_SpinOff::Instance());
    EXPECT_EQ(UpdateUntilStateChanges(boss, 200), 90);
    EXPECT_FALSE(boss.state->IsInUse());
}

TEST_F(HeavyAgentTest, DreadnoughtThatSurvivesItsFinalDiveEscapesThroughTheBottom)
{
    StartGame(0);
    Agent& boss = PlaceBoss(Hovering(), 1040.0f, 200.0f);
    boss.state->SynchronisedAttack(boss, 1);
    // The loop stops as soon as the boss leaves the final dive, or after 400 frames if it never
    // does.
    for (int frame = 0; frame < 400 && boss.state == &Final(); ++frame)
    {
        EXPECT_FALSE(Ship().levelOver) << "the level goes on through the dive";
        boss.Update();
    }
    EXPECT_FALSE(boss.state->IsInUse());
    EXPECT_GT(boss.y, 1200.0f);
    EXPECT_FALSE(world->IsBossDestroyed());
    // Gone through the bottom, it has escaped and the level is over: the ship flies off the top.
    EXPECT_TRUE(Ship().levelOver);
    EXPECT_EQ(Ship().state, &PlayerState_SpinOff::Instance());
}

// After the game both bosses fall away and free their slot off the screen. The Dreadnought may be withdrawn
// above the screen, still climbing, at that moment, so only the bottom edge frees it; the Destroyer is freed
// off any edge.
TEST_F(HeavyAgentTest, BossesLeavingAfterTheGameAreFreedOffTheScreenTheDreadnoughtOnlyBelowIt)
{
    StartGame(0);
    const struct
    {
        const char* name;
        AgentState& (*exit)();
        float y;
        float vy;
        bool freedAtOnce;
    } cases[] = {
        {"Destroyer at its hover line", &StateOf<AgentState_Destroyer_GameOverExit>, 300.0f, 0.0f, false},
        {"Destroyer climbing above the screen", &StateOf<AgentState_Destroyer_GameOverExit>, -300.0f, -10.0f,
         true},
        {"Dreadnought at its hover line", &StateOf<AgentState_Dreadnought_GameOverExit>, 300.0f, 0.0f, false},
        {"Dreadnought climbing above the screen", &StateOf<AgentState_Dreadnought_GameOverExit>, -300.0f,
         -10.0f, false},
    };
    for (const auto& c : cases)
    {
        // Each case places a fresh boss already in its exit state, with the height and climb speed
        // given. Only the Destroyer above the screen is freed on its first update.
        Agent& boss = PlaceBoss(c.exit(), 1040.0f, c.y, 0.0f, c.vy);
        boss.Update();
        EXPECT_EQ(boss.state->IsInUse(), !c.freedAtOnce) << c.name;
        if (c.freedAtOnce)
            continue;
        // The rest must fall out through the bottom within 400 updates, ending below y 1200.
        EXPECT_LE(UpdateUntilStateChanges(boss, 400), 400) << c.name;
        EXPECT_FALSE(boss.state->IsInUse()) << c.name;
        EXPECT_GT(boss.y, 1200.0f) << c.name;
    }
}
