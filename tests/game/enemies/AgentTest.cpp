// Agent arithmetic and rules: banking frames, engine-sound volume, damage and death, a held pool, the boss
// energy bar.
#include "game/enemies/Agent.h"

#include "game/enemies/AgentManager.h"
#include "game/enemies/AgentState.h"
#include "game/assets/GameResources.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"
#include "support/Hitter.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

namespace
{
// A single Agent outside any pool, attached to a fresh world before each test, so its helpers can
// be called directly.
class AgentTest : public ::testing::Test
{
protected:
    lumora_test::FakeGameServices services;
    World world{services};
    Agent agent;

    void SetUp() override { agent.SetWorld(world); }
};

// One banking input: the sideways speed, and the frame it should produce.
struct BankCase
{
    float vx;
    float expected;
};

// Arguments are min, centre, max and full-lean speed; the frame moves from the centre towards the
// end on vx's side in proportion to speed. vx 2 gives 10 + 2/4 x 20 = 20, vx -2 gives 10 - 2/4 x
// 10 = 5, and speeds past 4 stop at the end.
TEST_F(AgentTest, BankFrameLeansInProportionToSpeedAndStopsAtTheEnds)
{
    // min 0, centre 10, max 30, full lean at speed 4.
    const BankCase cases[] = {{0.0f, 10.0f}, {2.0f, 20.0f}, {4.0f, 30.0f}, {9.0f, 30.0f},
                              {-2.0f, 5.0f}, {-4.0f, 0.0f}, {-9.0f, 0.0f}};
    for (const BankCase& c : cases)
    {
        agent.vx = c.vx;
        agent.BankFrame(0.0f, 10.0f, 30.0f, 4.0f);
        EXPECT_FLOAT_EQ(agent.frame, c.expected) << "vx " << c.vx;
    }
}

// Each side scales over its own pair of frames: vx 1 gives 20 + 1/2 x 10 = 25, vx -1 gives 10 -
// 1/2 x 10 = 5, and zero speed sits on the right's near frame.
TEST_F(AgentTest, BankFrameSplitLeansWithinTheRangeOfEachSide)
{
    // Left 0 (far) to 10 (near), right 20 (near) to 30 (far), full lean at speed 2.
    const BankCase cases[] = {{0.0f, 20.0f}, {1.0f, 25.0f}, {2.0f, 30.0f}, {5.0f, 30.0f},
                              {-1.0f, 5.0f}, {-2.0f, 0.0f}, {-5.0f, 0.0f}};
    for (const BankCase& c : cases)
    {
        agent.vx = c.vx;
        agent.BankFrameSplit(0.0f, 10.0f, 20.0f, 30.0f, 2.0f);
        EXPECT_FLOAT_EQ(agent.frame, c.expected) << "vx " << c.vx;
    }
}

TEST_F(AgentTest, BankFrameSplitWithTheInterceptorsFramesHoldsItsLeftLeanAtTheNearFrame)
{
    // The dive banks right through 100..102; its left frames run 129 (near) to 131 (far), and the clamps,
    // raising to the far frame first and then lowering to the near one, leave every left lean at 129.
    const BankCase cases[] = {{0.0f, 100.0f},  {1.0f, 101.0f},  {2.0f, 102.0f}, {5.0f, 102.0f},
                              {-0.5f, 129.0f}, {-1.0f, 129.0f}, {-5.0f, 129.0f}};
    for (const BankCase& c : cases)
    {
        agent.vx = c.vx;
        // Right leans run from 100 to 102 as usual, so vx 1 gives 101.
        agent.BankFrameSplit(131.0f, 129.0f, 100.0f, 102.0f, 2.0f);
        EXPECT_FLOAT_EQ(agent.frame, c.expected) << "vx " << c.vx;
    }
}

// The volume of 12 holds in the middle half of the view, falls to a tenth, 1.2, at the edges and
// stays there off-screen. y 150, halfway from 0 to 300, gives 1.2 + 0.5 x 10.8 = 6.6.
TEST_F(AgentTest, EngineSoundIsFullAtTheCentreAndATenthAtTheEdges)
{
    struct Case
    {
        float y;
        float volume;
    };
    // View height 1200, edge percentage 50: full volume from 300 to 900.
    const Case cases[] = {{600.0f, 12.0f}, {0.0f, 1.2f},    {1200.0f, 1.2f}, {300.0f, 12.0f},
                          {150.0f, 6.6f},  {-100.0f, 1.2f}, {1500.0f, 1.2f}};
    for (const Case& c : cases)
    {
        services.soundPlayer.Clear();
        agent.y = c.y;
        agent.PlayEngineSound(0, SoundInterceptor, 12.0f, 50.0f, 1.2f);
        ASSERT_EQ(services.soundPlayer.loops.size(), 1u);
        const auto& loop = services.soundPlayer.loops[0];
        EXPECT_EQ(loop.channel, 0u);
        EXPECT_EQ(loop.soundId, static_cast<unsigned>(SoundInterceptor));
        EXPECT_NEAR(loop.volume, c.volume, 1e-4f) << "y " << c.y;
        EXPECT_FLOAT_EQ(loop.pitch, 1.2f);
    }
}

// TakeDamage reports a kill when energy reaches zero, even from zero with no damage. An overkill
// stops at zero (50 - 80 leaves 0), and negative damage leaves energy alone.
TEST_F(AgentTest, TakeDamageNeverLeavesNegativeEnergyAndIgnoresNegativeDamage)
{
    struct Case
    {
        float hitPoints;
        float damage;
        float left;
        bool killed;
    };
    const Case cases[] = {{0.0f, 0.0f, 0.0f, true},
                          {50.0f, 80.0f, 0.0f, true},
                          {80.0f, 30.0f, 50.0f, false},
                          {50.0f, -5.0f, 50.0f, false},
                          {50.0f, 50.0f, 0.0f, true}};
    AgentState& state = AgentState_NotInUse::Instance();
    for (const Case& c : cases)
    {
        agent.hitPoints = c.hitPoints;
        EXPECT_EQ(state.TakeDamage(agent, c.damage), c.killed) << c.hitPoints << " - " << c.damage;
        EXPECT_FLOAT_EQ(agent.hitPoints, c.left);
    }
}

// Records the calls a state receives, to check the order of the death rule.
class ScoringState : public AgentState
{
public:
    // Counts Kill calls, to show that a death is handled once.
    int kills = 0;
    void Enter(Agent&) override {}
    void Update(Agent&) override {}
    void Draw(Agent&, lumora::IView&, float) override {}
    bool IsCollidable() override { return true; }
    float GetMass(Agent&) override { return 1.0f; }
    float GetDamage(Agent& agent) override { return agent.hitPoints; }
    // Counts the call and frees the agent by switching it to the not-in-use state.
    void Kill(Agent& agent) override
    {
        ++kills;
        agent.state = &AgentState_NotInUse::Instance();
    }
    std::int32_t GetScore(Agent&) override { return 250; }
};

// 100 energy takes two 60-point hits. The first leaves 40 and pays nothing; the second empties the
// bar, so Kill runs once and the hitter gets the state's 250.
TEST_F(AgentTest, AKillCreditsTheHitterOnceAndOnlyWhenTheEnergyRunsOut)
{
    ScoringState state;
    lumora_test::Hitter hitter;
    agent.state = &state;
    agent.hitPoints = 100.0f;

    agent.OnCollision(hitter, 60.0f);
    EXPECT_EQ(hitter.points, 0u);
    EXPECT_EQ(state.kills, 0);

    agent.OnCollision(hitter, 60.0f);
    EXPECT_EQ(hitter.points, 250u);
    EXPECT_EQ(state.kills, 1);
    EXPECT_FLOAT_EQ(agent.hitPoints, 0.0f);
}

// Every scratch value is set non-zero first, so that Reset is seen clearing each one; scale
// returns to 1, not 0.
TEST_F(AgentTest, ResetFreesTheSlotAndClearsEveryScratchValue)
{
    ScoringState state;
    agent.state = &state;
    agent.x = agent.y = agent.vx = agent.vy = 5.0f;
    agent.sway = agent.turnY = agent.attackValue = agent.stateTimer = agent.phaseTimer = 1.0f;
    agent.fireTimer = agent.hitPoints = agent.glow = 1.0f;
    agent.scale = 3.0f;
    agent.Reset();
    EXPECT_FALSE(agent.state->IsInUse());
    for (float value : {agent.x, agent.y, agent.vx, agent.vy, agent.sway, agent.turnY, agent.attackValue,
                        agent.stateTimer, agent.phaseTimer, agent.fireTimer, agent.hitPoints, agent.glow})
        EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(agent.scale, 1.0f);
}

// With slot 0 taken, the next free agent is slot 1. Holding new agents makes both the agent and
// rock pools report none, and releasing the hold gives slot 1 again.
TEST_F(AgentTest, HoldingTheWorldHoldsBackNewAgentsOnly)
{
    AgentManager& agents = world.GetAgents();
    ScoringState state;
    agents.GetAgent(0).state = &state;
    EXPECT_EQ(agents.GetFreeAgent(), &agents.GetAgent(1));

    world.HoldNewAgents(true);
    EXPECT_EQ(agents.GetFreeAgent(), nullptr);
    EXPECT_EQ(world.GetRocks().GetFreeAgent(), nullptr);
    // The agent already in play carries on.
    EXPECT_TRUE(agents.GetAgent(0).state->IsInUse());

    world.HoldNewAgents(false);
    EXPECT_EQ(agents.GetFreeAgent(), &agents.GetAgent(1));
}

// A pool of three, all in use, has no free agent; its last agent is slot 2, and GetEntity past the
// end returns null.
TEST_F(AgentTest, AFullPoolHasNoFreeAgentAndTheLastSlotIsTheHighest)
{
    AgentManager pool(world, 3, 0);
    ScoringState state;
    for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
        pool.GetAgent(i).state = &state;
    EXPECT_EQ(pool.GetFreeAgent(), nullptr);
    EXPECT_EQ(&pool.GetLastAgent(), &pool.GetAgent(2));
    EXPECT_EQ(pool.GetEntity(3), nullptr);
}

// At width 1500 and height 1200 the frame is 300 wide at x 600 and 40 high. The bar inside is (300
// - 2 x 5) x energy / 25200 wide, 290 at full energy. Energy of 2101 stays green, 2100 turns red,
// and at 0 only the frame is drawn.
TEST_F(AgentTest, BossEnergyBarIsGreenAboveTheLowMarkAndRedAtOrBelowIt)
{
    struct Case
    {
        float hitPoints;
        std::size_t gradients;
        bool red;
    };
    const Case cases[] = {{25200.0f, 3, false}, {2101.0f, 3, false}, {2100.0f, 3, true}, {0.0f, 1, false}};
    services.viewSettings.width = 1500.0f;
    services.viewSettings.height = 1200.0f;
    for (const Case& c : cases)
    {
        lumora_test::RecordingView view;
        agent.hitPoints = c.hitPoints;
        agent.DrawBossEnergyBar(view, 25200.0f, 2100.0f);
        const auto gradients = view.Only("Gradient");
        ASSERT_EQ(gradients.size(), c.gradients) << c.hitPoints;
        // The frame: a fifth of the width, centred, 15 units down, a thirtieth of the height.
        EXPECT_FLOAT_EQ(gradients[0].x, 600.0f);
        EXPECT_FLOAT_EQ(gradients[0].y, 15.0f);
        EXPECT_FLOAT_EQ(gradients[0].w, 300.0f);
        EXPECT_FLOAT_EQ(gradients[0].h, 40.0f);
        if (c.gradients == 3)
        {
            const float margin = 5.0f;
            EXPECT_FLOAT_EQ(gradients[1].x, 600.0f + margin);
            EXPECT_FLOAT_EQ(gradients[1].w, c.hitPoints / 25200.0f * (300.0f - 2 * margin));
            EXPECT_FLOAT_EQ(gradients[1].h, 15.0f);
            // The third gradient sits under the bar: 15 + 5 margin + 15 bar height = 35.
            EXPECT_FLOAT_EQ(gradients[2].y, 15.0f + margin + 15.0f);
            EXPECT_EQ(gradients[1].colour.g == 0, c.red);
        }
    }
}

// At zero glow nothing is drawn. When lit, the additive light is shifted left by the offset of
// 100, from 500 to 400, and a dark halo disc is drawn with it.
TEST_F(AgentTest, GlowDrawsNothingWhenDarkAndALightWithADarkHaloWhenLit)
{
    lumora_test::RecordingView dark;
    agent.glow = 0.0f;
    agent.DrawGlow(dark, 0.0f, 86.0f, 89.0f, -17.0f, 3.5f);
    EXPECT_TRUE(dark.calls.empty());

    lumora_test::RecordingView lit;
    agent.glow = 100.0f;
    agent.x = 500.0f;
    agent.y = 300.0f;
    agent.DrawGlow(lit, 100.0f, 86.0f, 89.0f, -17.0f, 3.5f);
    ASSERT_EQ(lit.Count("DiscAdditive"), 1u);
    ASSERT_EQ(lit.Count("Disc"), 1u);
    const auto light = lit.Only("DiscAdditive")[0];
    EXPECT_FLOAT_EQ(light.x, 400.0f);
    EXPECT_FLOAT_EQ(light.radius, 92.5f);
    EXPECT_EQ(light.colour, lumora::Colour(0x40, 0xFF, 0x80));
    const auto halo = lit.Only("Disc")[0];
    EXPECT_FLOAT_EQ(halo.radius, 69.0f);
    EXPECT_EQ(halo.colour2.a, 144);
}
} // namespace
