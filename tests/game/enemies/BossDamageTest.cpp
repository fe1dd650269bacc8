// The two bosses' shared damage rules, one table for both: unkillable outside the final dive however hard
// they are hit, destroyed and scored in it, ramming deals a million, and a hit flashes the lights by the
// energy left.
#include "game/enemies/AgentState_Destroyer.h"
#include "game/enemies/AgentState_Dreadnought.h"
#include "tests/game/enemies/HeavyAgentFixture.h"

#include <gtest/gtest.h>

#include <string>

using heavy_agent_test::HeavyAgentTest;

namespace
{
struct BossDamageCase
{
    const char* name;
    AgentState& (*state)();
    // Only the final dive lets the boss be destroyed: it then dies into this state.
    AgentState* (*dying)();
    // Points for destroying it at a score factor of 1.
    std::uint32_t score;
    float mass;
    float fullEnergy;
};

template <typename State> AgentState& The()
{
    return State::Instance();
}
template <typename State> AgentState* Dies()
{
    return &State::Instance();
}

const BossDamageCase bossDamageCases[] = {
    {"Destroyer_FlyingUp", The<AgentState_Destroyer_FlyingUp>, nullptr, 5000, 240.0f, destroyerHitPoints},
    {"Destroyer_Flip", The<AgentState_Destroyer_Flip>, nullptr, 5000, 240.0f, destroyerHitPoints},
    {"Destroyer_Hovering", The<AgentState_Destroyer_Hovering>, nullptr, 5000, 240.0f, destroyerHitPoints},
    {"Destroyer_ChargeAttack", The<AgentState_Destroyer_ChargeAttack>, nullptr, 5000, 240.0f,
     destroyerHitPoints},
    {"Destroyer_GameOverExit", The<AgentState_Destroyer_GameOverExit>, nullptr, 5000, 240.0f,
     destroyerHitPoints},
    {"Destroyer_ChargeAttackFinal", The<AgentState_Destroyer_ChargeAttackFinal>,
     Dies<AgentState_Destroyer_Dying>, 5000, 240.0f, destroyerHitPoints},
    {"Dreadnought_FlyingUp", The<AgentState_Dreadnought_FlyingUp>, nullptr, 10000, 10000.0f,
     dreadnoughtHitPoints},
    {"Dreadnought_Flip", The<AgentState_Dreadnought_Flip>, nullptr, 10000, 10000.0f, dreadnoughtHitPoints},
    {"Dreadnought_Hovering", The<AgentState_Dreadnought_Hovering>, nullptr, 10000, 10000.0f,
     dreadnoughtHitPoints},
    {"Dreadnought_ChargeAttack", The<AgentState_Dreadnought_ChargeAttack>, nullptr, 10000, 10000.0f,
     dreadnoughtHitPoints},
    {"Dreadnought_GameOverExit", The<AgentState_Dreadnought_GameOverExit>, nullptr, 10000, 10000.0f,
     dreadnoughtHitPoints},
    {"Dreadnought_Retreat", The<AgentState_Dreadnought_Retreat>, nullptr, 10000, 10000.0f,
     dreadnoughtHitPoints},
    {"Dreadnought_FiringAttack", The<AgentState_Dreadnought_FiringAttack>, nullptr, 10000, 10000.0f,
     dreadnoughtHitPoints},
    {"Dreadnought_ChargeAttackFinal", The<AgentState_Dreadnought_ChargeAttackFinal>,
     Dies<AgentState_Dreadnought_Dying>, 10000, 10000.0f, dreadnoughtHitPoints},
};

class BossDamageTest : public HeavyAgentTest, public ::testing::WithParamInterface<BossDamageCase>
{
};
} // namespace

TEST_P(BossDamageTest, OnlyTheFinalDiveLetsItBeDestroyedAndScored)
{
    const BossDamageCase& c = GetParam();
    // Normal's score factor is 1; Impossible's 4 shows that the score is scaled.
    for (const std::int32_t level : {0, 3})
    {
        SCOPED_TRACE("difficulty " + std::to_string(level));
        StartGame(level, level == 3);
        Agent& boss = PlaceBoss(c.state(), 1040.0f, 300.0f);
        boss.hitPoints = 600.0f;

        // A hit larger than what is left empties the bar.
        boss.OnCollision(Ship(), 1000.0f);
        if (c.dying != nullptr)
        {
            EXPECT_EQ(boss.state, c.dying());
            EXPECT_EQ(Ship().score, level == 3 ? 4 * c.score : c.score);
            continue;
        }
        EXPECT_EQ(boss.hitPoints, 0.0f);
        EXPECT_EQ(boss.state, &c.state());
        // Further hits, even of nothing, never report it destroyed.
        boss.OnCollision(Ship(), 0.0f);
        boss.OnCollision(Ship(), 35.0f);
        EXPECT_EQ(boss.state, &c.state());
        EXPECT_EQ(boss.hitPoints, 0.0f);
        EXPECT_EQ(Ship().score, 0u);
    }
}

TEST_P(BossDamageTest, RammingItDealsAMillionAndHitsFlashTheLights)
{
    const BossDamageCase& c = GetParam();
    StartGame(0);
    Agent& boss = PlaceBoss(c.state(), 1040.0f, 300.0f);
    boss.hitPoints = c.fullEnergy / 2.0f;
    EXPECT_EQ(boss.GetDamage(), 1000000.0f);
    EXPECT_EQ(boss.GetMass(), c.mass);
    EXPECT_TRUE(boss.IsCollidable());
    boss.OnCollision(Ship(), 10.0f);
    // Half energy left before the hit: a flash of 40.
    EXPECT_FLOAT_EQ(boss.glow, 40.0f);
}

INSTANTIATE_TEST_SUITE_P(FlyingStates, BossDamageTest, ::testing::ValuesIn(bossDamageCases),
                         [](const ::testing::TestParamInfo<BossDamageCase>& info)
                         { return info.param.name; });
