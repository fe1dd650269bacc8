// The heavy enemies in a world whose services give no sprite registry: a rock field, a rock's split and the
// Dreadnought's flank launch carry on from the entity's centre instead of reading a sprite's size.
#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/AgentSpawner_Rocks.h"
#include "game/enemies/AgentState_Dreadnought.h"
#include "game/enemies/AgentState_Interceptor.h"
#include "game/enemies/AgentState_Rock.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Services whose sprite registry is null, so any code that would read a sprite's size has to carry
// on from the entity's centre instead; only this getter differs from the shared fake services.
class ServicesWithoutSprites : public lumora_test::FakeGameServices
{
public:
    lumora::ISpriteResource* GetSpriteResource() override { return nullptr; }
};

// The agents whose state reports in use, in slot order; the pointers point into the pool itself.
std::vector<Agent*> InUse(AgentManager& pool)
{
    std::vector<Agent*> found;
    for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
        if (pool.GetAgent(i).state->IsInUse())
            found.push_back(&pool.GetAgent(i));
    return found;
}

class NoSpriteRegistryTest : public ::testing::Test
{
protected:
    // Each test starts from a level-0 world, not in one-hit mode, before touching its spawners or
    // pools.
    void SetUp() override { world.Start(0, false); }

    ServicesWithoutSprites services;
    World world{services};
};

TEST_F(NoSpriteRegistryTest, RockFieldDropsAtTheTopEdge)
{
    AgentSpawner_Rocks field(0.0f, 2.0f, 0.5f, 2.0f, 2.0f);
    field.Reset(world);
    lumora::RandomNumberGenerator rng;
    // Sixty updates, one second of frames; the check below needs at least one rock in use after
    // them.
    for (int frame = 0; frame < 60; ++frame)
        field.Update(world, rng);
    const std::vector<Agent*> rocks = InUse(world.GetRocks());
    ASSERT_FALSE(rocks.empty());
    // With no sprite height to offset by, every rock of the field starts exactly on the top edge,
    // y 0.
    for (Agent* rock : rocks)
        EXPECT_FLOAT_EQ(rock->y, 0.0f);
}

TEST_F(NoSpriteRegistryTest, SplitRockFragmentsStartAtItsCentre)
{
    Agent* rock = CreateRock(world, 1000.0f, 500.0f, 0.0f, 2.0f, 2.0f, 85.0f);
    ASSERT_NE(rock, nullptr);
    // A hit from ship 0 at 1000 splits the rock; the rock pool then holds exactly three rocks in
    // use.
    rock->OnCollision(world.GetPlayers().GetPlayer(0), 1000.0f);
    const std::vector<Agent*> fragments = InUse(world.GetRocks());
    ASSERT_EQ(fragments.size(), 3u);
    for (Agent* fragment : fragments)
    {
        EXPECT_FLOAT_EQ(fragment->x, 1000.0f);
        EXPECT_FLOAT_EQ(fragment->y, 500.0f);
    }
}

TEST_F(NoSpriteRegistryTest, DreadnoughtLaunchesFightersFromItsCentre)
{
    Agent& boss = world.GetAgents().GetLastAgent();
    boss.Reset();
    boss.x = 1040.0f;
    boss.y = 200.0f;
    // A scale other than 1, so any offset scaled from a sprite's size would show up in the
    // fighters' x.
    boss.scale = 1.9f;
    boss.SetState(AgentState_Dreadnought_FlyingUp::Instance());
    // One fighter to each side; both must start at the boss's x of 1040.
    for (bool right : {false, true})
        AgentState_Dreadnought_BASE::LaunchFighter(boss, right);
    std::vector<Agent*> fighters;
    // Only agents in the sideways spin-off state count, so other agents in use do not change the
    // total.
    for (Agent* agent : InUse(world.GetAgents()))
        if (agent->state == &AgentState_MiniInterceptor_SpinOffSideways::Instance())
            fighters.push_back(agent);
    ASSERT_EQ(fighters.size(), 2u);
    for (Agent* fighter : fighters)
        EXPECT_FLOAT_EQ(fighter->x, 1040.0f);
}
} // namespace
