// The two bosses through the whole level on the music clock: the Destroyer rising at 71 s, charging on
// command and diving at 123 s; the Dreadnought taking the last agent slot at 257 s, following the script's
// commands and making its final dive at 418.5 s; and the Dreadnought's spawner taking over a busy slot.
#include "game/enemies/AgentSpawner_Dreadnought.h"

#include "game/enemies/AgentState_Destroyer.h"
#include "game/enemies/AgentState_Dreadnought.h"
#include "game/level/World.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
int FrameAt(float seconds)
{
    return static_cast<int>(seconds * 60.0f);
}

// The first frame on which any agent was in each state.
using FirstSeen = std::map<const AgentState*, int>;

void Record(FirstSeen& seen, const AgentState* state, int frame)
{
    seen.emplace(state, frame);
}
} // namespace

TEST(BossScheduleTest, BothBossesFollowTheScriptFromArrivalToEscape)
{
    lumora_test::HeadlessWorld game;
    game.StartWithPilot(0);
    AgentManager& agents = game.world->GetAgents();
    FirstSeen seen;
    int destroyerGone = -1;
    int dreadnoughtGone = -1;
    float repairTarget = 0.0f;
    while (game.frame < lumora_test::levelFrames)
    {
        game.Step();
        bool destroyerFlying = false;
        for (std::uint32_t i = 0; i < agents.GetCount(); ++i)
        {
            Agent& agent = agents.GetAgent(i);
            Record(seen, agent.state, game.frame);
            if (dynamic_cast<AgentState_Destroyer_BASE*>(agent.state) != nullptr)
                destroyerFlying = true;
            if (agent.state == &AgentState_Dreadnought_FlyingUp::Instance())
            {
                EXPECT_EQ(i, agents.GetCount() - 1) << "the Dreadnought takes the last slot";
            }
            if (agent.state == &AgentState_Dreadnought_Retreat::Instance() && game.frame == FrameAt(307.5f))
                repairTarget = agent.phaseTimer;
        }
        if (destroyerGone < 0 && seen.count(&AgentState_Destroyer_FlyingUp::Instance()) != 0 &&
            !destroyerFlying)
            destroyerGone = game.frame;
        Agent& last = agents.GetLastAgent();
        if (dreadnoughtGone < 0 && seen.count(&AgentState_Dreadnought_ChargeAttackFinal::Instance()) != 0 &&
            !last.state->IsInUse())
            dreadnoughtGone = game.frame;
    }

    const struct
    {
        const AgentState* state;
        int frame;
    } arrivals[] = {
        {&AgentState_Destroyer_FlyingUp::Instance(), FrameAt(71.0f)},
        {&AgentState_Destroyer_ChargeAttack::Instance(), FrameAt(106.0f)},
        {&AgentState_Destroyer_ChargeAttackFinal::Instance(), FrameAt(123.0f)},
        {&AgentState_Dreadnought_FlyingUp::Instance(), FrameAt(257.0f)},
        {&AgentState_Dreadnought_FiringAttack::Instance(), FrameAt(301.0f)},
        {&AgentState_Dreadnought_Retreat::Instance(), FrameAt(307.5f)},
        {&AgentState_Dreadnought_ChargeAttack::Instance(), FrameAt(408.5f)},
        {&AgentState_Dreadnought_ChargeAttackFinal::Instance(), FrameAt(418.5f)},
    };
    for (const auto& a : arrivals)
    {
        ASSERT_EQ(seen.count(a.state), 1u);
        EXPECT_EQ(seen[a.state], a.frame);
    }
    // Turned over and hovering before the first command that moves each (the Dreadnought is still turning
    // over when its first fighters launch at 272 s).
    EXPECT_LT(seen[&AgentState_Destroyer_Hovering::Instance()], FrameAt(106.0f));
    EXPECT_LT(seen[&AgentState_Dreadnought_Hovering::Instance()], FrameAt(301.0f));
    EXPECT_EQ(repairTarget, 31500.0f);

    // After its dive each boss is gone within seconds, escaped through the bottom or rammed to pieces by
    // the pilot; the level is won exactly when the Dreadnought exploded.
    EXPECT_GT(destroyerGone, FrameAt(123.0f));
    EXPECT_LT(destroyerGone, FrameAt(127.0f));
    EXPECT_GT(dreadnoughtGone, FrameAt(418.5f));
    EXPECT_LT(dreadnoughtGone, lumora_test::levelFrames);
    EXPECT_EQ(game.world->IsBossDestroyed(), seen.count(&AgentState_Dreadnought_Explosion::Instance()) == 1);
}

TEST(BossScheduleTest, DreadnoughtSpawnerTakesOverTheLastSlotWhateverItHeld)
{
    lumora_test::HeadlessWorld game;
    game.StartWithPilot(0);
    AgentManager& agents = game.world->GetAgents();
    for (std::uint32_t i = 0; i < agents.GetCount(); ++i)
    {
        Agent& agent = agents.GetAgent(i);
        agent.Reset();
        agent.SetState(AgentState_Destroyer_Hovering::Instance());
    }
    AgentSpawner_Dreadnought spawner(257.0f, 0.25f, 1, 50.0f, 50.0f);
    spawner.Reset(*game.world);
    lumora::RandomNumberGenerator rng;
    spawner.Update(*game.world, rng);
    Agent& last = agents.GetLastAgent();
    EXPECT_EQ(last.state, &AgentState_Dreadnought_FlyingUp::Instance());
    EXPECT_EQ(last.x, 1040.0f);
    EXPECT_EQ(last.y, 1456.0f);
    EXPECT_EQ(last.vy, -1.5f);
    EXPECT_EQ(last.hitPoints, 63000.0f);
    EXPECT_EQ(agents.GetAgent(0).state, &AgentState_Destroyer_Hovering::Instance());
}
