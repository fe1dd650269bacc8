// Interceptor and mini-interceptor behaviour: the turn, the sideways spin, firing intervals, the climb, the
// explosion and the score.
#include "game/enemies/AgentState_Interceptor.h"

#include "game/enemies/Agent.h"
#include "game/enemies/AgentShotState.h"
#include "game/assets/GameResources.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"
#include "support/TestPilot.h"

#include <gtest/gtest.h>

namespace
{
// Runs interceptors in a world of their own, built on fake services and always in agent slot 0, so
// that sounds, missiles and random draws can be inspected directly.
class InterceptorTest : public ::testing::Test
{
protected:
    void StartGame(std::int32_t level, bool oneHit = false)
    {
        world.Start(level, oneHit);
        enemies_test::KeepShipInPlay(world.GetPlayers().GetPlayer(0));
    }
    // Every call reuses slot 0, so a second Spawn in one test turns the agent returned earlier
    // into the new one; Reset first clears whatever the last case left.
    Agent& Spawn(AgentState& state, float x, float y, float vx, float vy, float turnY)
    {
        Agent& agent = world.GetAgents().GetAgent(0);
        agent.Reset();
        agent.x = x;
        agent.y = y;
        agent.vx = vx;
        agent.vy = vy;
        // Position and speed are written before SetState and turnY only after it, so whatever
        // SetState sets up sees the former but not the turn height.
        agent.SetState(state);
        agent.turnY = turnY;
        return agent;
    }

    lumora_test::FakeGameServices services;
    World world{services};
};

// The turn height of -200 lies above the start at -64, so the dive is already past it and the
// first update flips the craft, playing one flip sound.
TEST_F(InterceptorTest, AnInterceptorWhoseTurnIsAboveItFlipsOnItsFirstUpdate)
{
    StartGame(0);
    Agent& agent = Spawn(AgentState_Interceptor_FlyingDown::Instance(), 1000.0f, -64.0f, 1.5f, 7.0f, -200.0f);
    EXPECT_FLOAT_EQ(agent.hitPoints, 80.0f);
    EXPECT_FLOAT_EQ(agent.scale, 0.95f);
    agent.Update();
    EXPECT_EQ(agent.state, &AgentState_Interceptor_FlyingUp_Flip::Instance());
    EXPECT_EQ(services.soundPlayer.CountSounds(SoundInterceptorFlip), 1u);
}

TEST_F(InterceptorTest, TheDiveFlipsRollsAndClimbsOutOfTheTopThenFreesTheSlot)
{
    StartGame(0);
    Agent& agent =
        Spawn(AgentState_MiniInterceptor_FlyingDown::Instance(), 1000.0f, -64.0f, 2.0f, 8.0f, 600.0f);
    // Records each state change until the slot is freed or 2000 frames pass; climbSpeed keeps the
    // last vertical speed seen while climbing.
    std::vector<AgentState*> path{agent.state};
    float climbSpeed = 0.0f;
    for (int frame = 0; frame < 2000 && agent.state->IsInUse(); ++frame)
    {
        agent.Update();
        if (agent.state != path.back())
            path.push_back(agent.state);
        if (agent.state == &AgentState_MiniInterceptor_FlyingUp::Instance())
            climbSpeed = agent.vy;
    }
    const std::vector<AgentState*> expected{&AgentState_MiniInterceptor_FlyingDown::Instance(),
                                            &AgentState_MiniInterceptor_FlyingUp_Flip::Instance(),
                                            &AgentState_MiniInterceptor_FlyingUp_Spin::Instance(),
                                            &AgentState_MiniInterceptor_FlyingUp::Instance(),
                                            &AgentState_NotInUse::Instance()};
    EXPECT_EQ(path, expected);
    EXPECT_LT(agent.y, -64.0f);
    // The mini-interceptor's climb is held to 14 units per frame.
    EXPECT_FLOAT_EQ(climbSpeed, -14.0f);
}

// Starting at vx -2, the spin keeps that speed and steps the frame down by half a unit per update:
// 131, then 130.5.
TEST_F(InterceptorTest, ASidewaysInterceptorSpinsTowardsTheSideItWasGivenWithoutDrawingADirection)
{
    StartGame(0);
    Agent& agent =
        Spawn(AgentState_Interceptor_SpinOffSideways::Instance(), 1000.0f, 500.0f, -2.0f, 5.0f, 480.0f);
    // A copy of the shared generator: if the update drew no number, the copy and the original give
    // the same next draw.
    lumora::RandomNumberGenerator before = world.GetAgents().GetRandom();
    agent.Update();
    EXPECT_FLOAT_EQ(agent.vx, -2.0f);
    // Stepping back from 99 wraps to the other end of the spin cycle.
    EXPECT_FLOAT_EQ(agent.frame, 131.0f);
    agent.Update();
    EXPECT_FLOAT_EQ(agent.frame, 130.5f);
    EXPECT_EQ(before.Range(0.0f, 1.0f), world.GetAgents().GetRandom().Range(0.0f, 1.0f));
}

// With no sideways speed the craft picks a side only on reaching its turn at 480; from 400 at 5 a
// frame that takes about 16 updates, well within 20. Either side passes, at 3 times the game
// speed.
TEST_F(InterceptorTest, ASidewaysInterceptorWithNoSidewaysSpeedPicksASideAtItsTurn)
{
    StartGame(2);
    const float a = world.GetDifficulty().gameSpeed;
    Agent& agent =
        Spawn(AgentState_Interceptor_SpinOffSideways::Instance(), 1000.0f, 400.0f, 0.0f, 5.0f, 480.0f);
    agent.Update();
    EXPECT_EQ(agent.vx, 0.0f);
    for (int i = 0; i < 20 && agent.vx == 0.0f; ++i)
        agent.Update();
    EXPECT_FLOAT_EQ(std::abs(agent.vx), 3.0f * a);
    EXPECT_FLOAT_EQ(agent.vy, 5.0f);
}

// The bounds follow the formula in the comment below. Level 0's bounds give G = 1.5, level 3's G =
// 0.4 and level -2's G = 2; for example 1.5 x 0.25 = 0.375 and 0.75 x 1.5 x 2 = 2.25.
TEST_F(InterceptorTest, ClimbingFireIntervalsFollowTheDifficulty)
{
    struct Case
    {
        std::int32_t level;
        AgentState* spin;
        float minInterval, maxInterval;
    };
    // Interceptor: Range(G, 2G) x 0.25; mini-interceptor: Range(0.75 G, G) x 2.
    const Case cases[] = {
        {3, &AgentState_Interceptor_FlyingUp_Spin::Instance(), 0.1f, 0.2f},
        {0, &AgentState_Interceptor_FlyingUp_Spin::Instance(), 0.375f, 0.75f},
        {0, &AgentState_MiniInterceptor_FlyingUp_Spin::Instance(), 2.25f, 3.0f},
        {-2, &AgentState_MiniInterceptor_FlyingUp_Spin::Instance(), 3.0f, 4.0f},
    };
    for (const Case& c : cases)
    {
        StartGame(c.level);
        for (int i = 0; i < 20; ++i)
        {
            Agent& agent = Spawn(*c.spin, 1000.0f, 500.0f, 0.0f, 0.0f, 0.0f);
            EXPECT_GE(agent.fireTimer, c.minInterval) << "level " << c.level;
            EXPECT_LE(agent.fireTimer, c.maxInterval) << "level " << c.level;
        }
    }
}

// A timer of one frame runs out on the next update. That fires into missile slot 0 and draws a new
// delay of 1.5 to 3.0, which is Range(G, 2G) for level 0's G of 1.5.
TEST_F(InterceptorTest, FiringLaunchesAPlasmaBulletAtTheShipWhenTheTimerRunsOut)
{
    StartGame(0);
    Agent& agent = Spawn(AgentState_Interceptor_FlyingDown::Instance(), 1040.0f, 100.0f, 0.0f, 0.0f, 2000.0f);
    agent.fireTimer = 1.0f / 60.0f;
    agent.Update();
    Missile& shot = world.GetAgentMissiles().GetMissile(0);
    ASSERT_EQ(shot.state, &AgentShotState_PlasmaBullet::Instance());
    EXPECT_EQ(shot.parent, &agent);
    EXPECT_GE(agent.fireTimer, 1.5f);
    EXPECT_LE(agent.fireTimer, 3.0f);

    // No shot at a ship that may not be hit.
    enemies_test::TestPilot::Instance().collidable = false;
    agent.fireTimer = 1.0f / 60.0f;
    agent.Update();
    // The pilot is a shared instance, so it is made hittable again before the check, leaving later
    // tests unaffected.
    enemies_test::TestPilot::Instance().collidable = true;
    EXPECT_FALSE(world.GetAgentMissiles().GetMissile(1).IsInUse());
}

TEST_F(InterceptorTest, AnInterceptorKilledInItsFlipExplodesAtHalfSpeedAndDriftsToAStop)
{
    StartGame(0);
    Agent& agent =
        Spawn(AgentState_Interceptor_FlyingUp_Flip::Instance(), 1000.0f, 700.0f, 2.0f, -4.0f, 0.0f);
    // Killed during the flip, the craft keeps half its speed, (2, -4) becoming (1, -2). It stops
    // colliding and plays one medium explosion.
    agent.state->Kill(agent);
    EXPECT_EQ(agent.state, &AgentState_Interceptor_Explosion::Instance());
    EXPECT_FLOAT_EQ(agent.vx, 1.0f);
    EXPECT_FLOAT_EQ(agent.vy, -2.0f);
    EXPECT_FALSE(agent.IsCollidable());
    EXPECT_GE(agent.scale, 1.1f);
    EXPECT_LE(agent.scale, 1.2f);
    EXPECT_EQ(services.soundPlayer.CountSounds(SoundExplMedium), 1u);
    int updates = 0;
    while (agent.state->IsInUse() && updates < 200)
    {
        agent.Update();
        ++updates;
    }
    // The explosion lasts exactly 90 updates and slows the craft to a standstill by its end.
    EXPECT_EQ(updates, 90);
    EXPECT_EQ(agent.vx, 0.0f);
    EXPECT_EQ(agent.vy, 0.0f);
}

// Killed in the dive, the mini-interceptor explodes at 0.85 scale, and its last sound is pitched
// at 1.2.
TEST_F(InterceptorTest, AMiniInterceptorsExplosionKeepsItsSmallerScale)
{
    StartGame(0);
    Agent& agent =
        Spawn(AgentState_MiniInterceptor_FlyingDown::Instance(), 1000.0f, 300.0f, 0.0f, 8.0f, 900.0f);
    agent.state->Kill(agent);
    EXPECT_EQ(agent.state, &AgentState_MiniInterceptor_Explosion::Instance());
    EXPECT_FLOAT_EQ(agent.scale, 0.85f);
    EXPECT_FLOAT_EQ(services.soundPlayer.sounds.back().pitch, 1.2f);
}

TEST_F(InterceptorTest, ScoresScaleWithTheDifficultysScoreFactor)
{
    struct Case
    {
        std::int32_t level;
        bool oneHit;
        std::int32_t score;
    };
    // Level 0 pays 100, so the factors run 0.25, 0.5, 1, 1.25 and 1.5, and 4 at level 3 in one-hit
    // mode.
    const Case cases[] = {{-2, false, 25}, {-1, false, 50}, {0, false, 100},
                          {1, false, 125}, {2, false, 150}, {3, true, 400}};
    for (const Case& c : cases)
    {
        StartGame(c.level, c.oneHit);
        Agent& agent =
            Spawn(AgentState_Interceptor_FlyingDown::Instance(), 1000.0f, 300.0f, 0.0f, 7.0f, 900.0f);
        // Checked before the next Spawn, because both spawns use slot 0 and mini is then this same
        // agent.
        EXPECT_EQ(agent.state->GetScore(agent), c.score) << "level " << c.level;
        Agent& mini = Spawn(AgentState_MiniInterceptor_SpinOffSideways::Instance(), 1000.0f, 300.0f, 0.0f,
                            7.0f, 900.0f);
        EXPECT_EQ(mini.state->GetScore(mini), c.score) << "level " << c.level;
        // Explosions are worth nothing more.
        mini.state->Kill(mini);
        EXPECT_EQ(mini.state->GetScore(mini), 0);
    }
}
} // namespace
