// Rock fields and the heavy enemies' spawners: rocks dropped at their interval above the top edge, never on
// top of another rock, and turrets, bombers and the Destroyer placed where they enter.
#include "game/enemies/AgentSpawner_Rocks.h"

#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/AgentSpawner_Bomber_FlyingDown.h"
#include "game/enemies/AgentSpawner_Destroyer.h"
#include "game/enemies/AgentSpawner_GunTurret.h"
#include "game/enemies/AgentState_Bomber.h"
#include "game/enemies/AgentState_Destroyer.h"
#include "game/enemies/AgentState_GunTurret.h"
#include "game/enemies/AgentState_Rock.h"
#include "tests/game/enemies/HeavyAgentFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using heavy_agent_test::HeavyAgentTest;

TEST_F(HeavyAgentTest, RockFieldDropsOneRockPerIntervalAboveTheTopEdge)
{
    StartGame(0);
    AgentSpawner_Rocks field(188.0f, 10.0f, 2.0f, 2.4f, 3.2f);
    field.Reset(*world);
    lumora::RandomNumberGenerator rng;
    AgentManager& rocks = world->GetRocks();
    std::vector<int> drops;
    for (int frame = 0; frame < 11 * 60 && !field.finished; ++frame)
    {
        const std::uint32_t before = InUse(rocks);
        field.Update(*world, rng);
        if (InUse(rocks) > before)
        {
            drops.push_back(frame);
            // Each rock is checked, then carried away so the next one never lands on it.
            for (std::uint32_t i = 0; i < rocks.GetCount(); ++i)
            {
                Agent& rock = rocks.GetAgent(i);
                if (!rock.state->IsInUse())
                    continue;
                EXPECT_GE(rock.scale, 2.4f);
                EXPECT_LE(rock.scale, 3.2f);
                EXPECT_FLOAT_EQ(rock.hitPoints, 25.0f * rock.scale);
                EXPECT_LT(rock.y, 0.0f);
                EXPECT_GE(rock.vy, 1.5f);
                EXPECT_LE(rock.vy, 2.5f);
                EXPECT_LE(std::abs(rock.vx), 0.75f);
                rock.Reset();
            }
        }
    }
    // Every two seconds for ten seconds, the first once two seconds have passed; the fifth falls on the
    // field's last frame or just after it, as the seconds add up.
    ASSERT_GE(drops.size(), 4u);
    ASSERT_LE(drops.size(), 5u);
    EXPECT_NEAR(drops[0], 119, 1);
    for (std::size_t i = 1; i < drops.size(); ++i)
        EXPECT_NEAR(drops[i] - drops[i - 1], 120, 1);
    EXPECT_TRUE(field.finished);
}

TEST_F(HeavyAgentTest, RockFieldWaitsWhileANewRockWouldLandOnAnother)
{
    StartGame(0);
    AgentSpawner_Rocks field(188.0f, 20.0f, 1.0f, 1.5f, 1.9f);
    field.Reset(*world);
    lumora::RandomNumberGenerator rng;
    AgentManager& rocks = world->GetRocks();
    // One huge rock covering the whole top edge.
    Agent* blocker = CreateRock(*world, 1040.0f, -40.0f, 0.0f, 0.0f, 40.0f, 0.0f);
    ASSERT_NE(blocker, nullptr);
    for (int frame = 0; frame < 180; ++frame)
        field.Update(*world, rng);
    EXPECT_EQ(InUse(rocks), 1u);
    // Once it is gone the field drops on the next frame.
    blocker->Reset();
    field.Update(*world, rng);
    EXPECT_EQ(InUse(rocks), 1u);
}

TEST_F(HeavyAgentTest, HeavyEnemySpawnersPlaceTheirAgentWhereItEnters)
{
    StartGame(0);
    lumora::RandomNumberGenerator rng;
    const struct
    {
        std::unique_ptr<AgentSpawner_Wave> spawner;
        AgentManager& pool;
        AgentState& state;
        float y;
        float vy;
    } cases[] = {
        {std::make_unique<AgentSpawner_Bomber_FlyingDown>(140.5f, 0.25f, 1, 60.0f, 70.0f), world->GetAgents(),
         AgentState_Bomber_FlyingDown::Instance(), -80.0f, 2.0f},
        {std::make_unique<AgentSpawner_GunTurret>(203.5f, 0.25f, 1, 60.0f, 75.0f), world->GetRocks(),
         AgentState_GunTurret::Instance(), -512.0f, 1.5f},
        {std::make_unique<AgentSpawner_Destroyer>(71.0f, 0.25f, 1, 50.0f, 50.0f), world->GetAgents(),
         AgentState_Destroyer_FlyingUp::Instance(), 1456.0f, -1.0f},
    };
    for (const auto& c : cases)
    {
        c.spawner->Reset(*world);
        c.spawner->Update(*world, rng);
        Agent* agent = nullptr;
        for (std::uint32_t i = 0; i < c.pool.GetCount(); ++i)
            if (c.pool.GetAgent(i).state == &c.state)
                agent = &c.pool.GetAgent(i);
        ASSERT_NE(agent, nullptr);
        EXPECT_GE(agent->x, c.spawner->xMinPercent * 20.8f);
        EXPECT_LE(agent->x, c.spawner->xMaxPercent * 20.8f);
        EXPECT_EQ(agent->y, c.y);
        EXPECT_EQ(agent->vy, c.vy);
        // One agent: the wave ends on its next update.
        c.spawner->Update(*world, rng);
        EXPECT_TRUE(c.spawner->finished);
    }
}
