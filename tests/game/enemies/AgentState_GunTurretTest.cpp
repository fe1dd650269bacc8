// The gun turret: its aim, its three-shot bursts at every difficulty, holding fire above the screen, and its
// rock base breaking apart.
#include "game/enemies/AgentState_GunTurret.h"

#include "game/enemies/AgentState_Rock.h"
#include "game/world/Difficulty.h"
#include "tests/game/enemies/HeavyAgentFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using heavy_agent_test::HeavyAgentTest;

// Each case starts the turret pointing straight down, at 180, from (1000, 400). With the ship
// level to its left it wants 270, level to its right 90, and straight below 180. A first step of 3
// degrees at level 0 and 4.5 at level 3 gives game speeds of 1 and 1.5 under the rule in the case
// comment.
TEST_F(HeavyAgentTest, GunTurretTurnsTowardsTheShipAlongTheShorterArc)
{
    const struct
    {
        std::int32_t level;
        float shipX;
        float shipY;
        float wanted;
        float firstStep; // rotation after one update, from 180
    } cases[] = {
        {0, 500.0f, 400.0f, 270.0f, 183.0f},   // to the left: clockwise from pointing down
        {0, 1500.0f, 400.0f, 90.0f, 177.0f},   // to the right: anticlockwise
        {3, 500.0f, 400.0f, 270.0f, 184.5f},   // 3 x gameSpeed degrees a frame
        {0, 1000.0f, 1400.0f, 180.0f, 180.0f}, // already aimed
    };
    for (const auto& c : cases)
    {
        StartGame(c.level);
        PlaceShip(c.shipX, c.shipY, true);
        Agent& turret = Place(world->GetRocks(), AgentState_GunTurret::Instance(), 1000.0f, 400.0f);
        EXPECT_EQ(turret.rotation, 180.0f);
        turret.Update();
        EXPECT_FLOAT_EQ(turret.rotation, c.firstStep);
        // At 3 degrees a frame a quarter turn takes 30 updates, so 61 updates reach the aim; the
        // 3-degree tolerance is one level-0 step.
        for (int i = 0; i < 60; ++i)
            turret.Update();
        // The ship is level with the turret, so the aim stays put as the turret drifts down.
        EXPECT_NEAR(turret.rotation, c.wanted, 3.0f);
    }
}

// Seven shots give two full bursts and the first shot of a third, so both pauses can be measured;
// gaps are counted in frames, at 60 updates a second.
TEST_F(HeavyAgentTest, GunTurretFiresBurstsOfThreeWithAPauseBetween)
{
    const std::int32_t levels[] = {-2, 0, 1, 3};
    for (std::int32_t level : levels)
    {
        StartGame(level);
        const float g = Difficulty::ForLevel(level, false).enemyFireDelay;
        PlaceShip(1000.0f, 1100.0f, true);
        Agent& turret = Place(world->GetRocks(), AgentState_GunTurret::Instance(), 1000.0f, 100.0f);
        MissileManager& shots = world->GetAgentMissiles();
        std::vector<int> shotFrames;
        for (int frame = 0; frame < 400 && shotFrames.size() < 7; ++frame)
        {
            const std::uint32_t before = InUse(shots);
            turret.Update();
            if (InUse(shots) > before)
            {
                shotFrames.push_back(frame);
                // The recoil shows on the frame it fires.
                EXPECT_GT(turret.frame, 0.0f);
            }
            // Clearing the missiles every frame makes any rise in the in-use count this frame's
            // shot, and keeps the pool from filling.
            shots.ResetAll();
        }
        ASSERT_EQ(shotFrames.size(), 7u) << "level " << level;
        // Were g 1.0, shots in a burst would be 6 frames apart and the pause 36 to 48 frames, each
        // with one frame of slack.
        const float within = 0.1f * g * 60.0f;
        const float pauseMin = 0.6f * g * 60.0f;
        const float pauseMax = 0.8f * g * 60.0f;
        for (int burst = 0; burst < 2; ++burst)
        {
            const int first = burst * 3;
            EXPECT_NEAR(shotFrames[first + 1] - shotFrames[first], within, 1.0f) << "level " << level;
            EXPECT_NEAR(shotFrames[first + 2] - shotFrames[first + 1], within, 1.0f) << "level " << level;
            const int pause = shotFrames[first + 3] - shotFrames[first + 2];
            EXPECT_GE(pause, pauseMin - 1.0f) << "level " << level;
            EXPECT_LE(pause, pauseMax + 1.0f) << "level " << level;
        }
    }
}

TEST_F(HeavyAgentTest, GunTurretAboveTheTopEdgeTurnsButHoldsItsFire)
{
    StartGame(0);
    PlaceShip(500.0f, 1000.0f, true);
    Agent& turret = Place(world->GetRocks(), AgentState_GunTurret::Instance(), 1000.0f, -400.0f);
    // An empty fire timer would fire at once if firing were allowed. From -400, at 1.5 a frame,
    // the turret covers about 150 units in 100 updates, so it is still above the top when checked.
    turret.fireTimer = 0.0f;
    turret.vy = 1.5f;
    for (int i = 0; i < 100; ++i)
        turret.Update();
    EXPECT_LT(turret.y, 0.0f);
    EXPECT_NE(turret.rotation, 180.0f);
    EXPECT_EQ(turret.fireTimer, 0.0f);
    EXPECT_EQ(InUse(world->GetAgentMissiles()), 0u);
}

// The 200-point hit outweighs the 120 hit points, so one collision destroys it; 125 points at a
// factor of 0.25 is 500 at full scale.
TEST_F(HeavyAgentTest, GunTurretDestroyedBreaksItsBaseIntoThreeRocksAndScores)
{
    StartGame(-2); // score factor 0.25
    Agent& turret = Place(world->GetRocks(), AgentState_GunTurret::Instance(), 1000.0f, 300.0f, 0.0f, 1.5f);
    EXPECT_EQ(turret.hitPoints, 120.0f);
    EXPECT_EQ(turret.GetMass(), 2000.0f);
    turret.OnCollision(Ship(), 200.0f);
    EXPECT_FALSE(turret.state->IsInUse());
    EXPECT_EQ(Ship().score, 125u);
    std::uint32_t fragments = 0;
    AgentManager& rocks = world->GetRocks();
    // The turret's own slot sits in this rock pool but is no longer in use, so only fragments are
    // counted.
    for (std::uint32_t i = 0; i < rocks.GetCount(); ++i)
    {
        Agent& rock = rocks.GetAgent(i);
        if (!rock.state->IsInUse())
            continue;
        ++fragments;
        EXPECT_EQ(rock.state, &AgentState_Rock::Instance());
        EXPECT_EQ(rock.frame, 40.0f);
        EXPECT_GE(rock.scale, 0.45f * 2.8f - 1e-4f);
        EXPECT_LE(rock.scale, 0.55f * 2.8f + 1e-4f);
    }
    EXPECT_EQ(fragments, 3u);
}
