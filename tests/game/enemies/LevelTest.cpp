// The whole level stepped headless on a frame-counted music clock through the real world, with a test pilot
// keeping a ship in play: what each kind of wave brings on every difficulty, the level's end, and a soak
// that nothing grows.
#include "game/enemies/AgentSpawnManager.h"

#include "game/enemies/AgentState_Destroyer.h"
#include "game/enemies/AgentState_Dreadnought.h"
#include "game/enemies/AgentSpawner_Wave.h"
#include "game/assets/GameResources.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"
#include "support/HeadlessWorld.h"
#include "support/Hitter.h"
#include "tests/game/enemies/LevelScript.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// What a run of the level brought into play.
struct LevelRun
{
    // Agents each spawner brought, in the spawn manager's order (0 for rock fields and boss commands).
    std::vector<std::uint32_t> brought;
    int levelEndFrame = -1;
    // First frames on which the bosses were seen in these states.
    int destroyerRising = -1;
    int destroyerDiving = -1;
    int dreadnoughtRising = -1;
    int dreadnoughtDiving = -1;
    // The agent slot the Dreadnought rose in.
    std::uint32_t dreadnoughtSlot = 0;
    int mostAgentsInUse = 0;
};

class LevelTest : public ::testing::TestWithParam<std::int32_t>
{
protected:
    LevelRun RunLevel(std::int32_t level)
    {
        LevelRun run;
        game.StartWithPilot(level);
        AgentManager& agents = game.world->GetAgents();

        while (game.frame < lumora_test::levelFrames + 60)
        {
            game.Step();

            int inUse = 0;
            for (std::uint32_t i = 0; i < agents.GetCount(); ++i)
            {
                AgentState* state = agents.GetAgent(i).state;
                inUse += state->IsInUse() ? 1 : 0;
                NoteBoss(run, state, i);
            }
            run.mostAgentsInUse = std::max(run.mostAgentsInUse, inUse);
            if (run.levelEndFrame < 0 && game.world->GetSpawnManager().HasLevelEnded())
                run.levelEndFrame = game.frame;
        }
        for (const auto& spawner : game.world->GetSpawnManager().GetSpawners())
        {
            const auto* wave = dynamic_cast<const AgentSpawner_Wave*>(spawner.get());
            run.brought.push_back(wave != nullptr ? wave->spawnsMade : 0u);
        }
        return run;
    }

    void NoteBoss(LevelRun& run, AgentState* state, std::uint32_t slot)
    {
        const auto note = [this](int& seen, bool now)
        {
            if (seen < 0 && now)
                seen = game.frame;
        };
        note(run.destroyerRising, state == &AgentState_Destroyer_FlyingUp::Instance());
        note(run.destroyerDiving, state == &AgentState_Destroyer_ChargeAttackFinal::Instance());
        note(run.dreadnoughtDiving, state == &AgentState_Dreadnought_ChargeAttackFinal::Instance());
        if (run.dreadnoughtRising < 0 && state == &AgentState_Dreadnought_FlyingUp::Instance())
        {
            run.dreadnoughtRising = game.frame;
            run.dreadnoughtSlot = slot;
        }
    }

    lumora_test::HeadlessWorld game{lumora_test::GeneratedArt()};
};

TEST_P(LevelTest, EveryWaveBringsItsCountAndTheLevelEndsAtFourHundredAndTwentyFourAndAHalfSeconds)
{
    const std::int32_t level = GetParam();
    LevelRun run = RunLevel(level);

    // Every wave of the script brought its count, thinned for the level; nothing else brought agents.
    const std::vector<enemies_test::ScriptRow> script = enemies_test::ReadLevelScript();
    ASSERT_EQ(run.brought.size(), script.size());
    for (std::size_t i = 0; i < script.size(); ++i)
        EXPECT_EQ(run.brought[i], script[i].IsWave() ? EffectiveCount(script[i].count, level) : 0u)
            << "spawner " << i << " at " << script[i].second << " s";

    // The bosses keep to the music: the Destroyer rises at 71 s and dives at 123 s, the Dreadnought rises
    // in the last agent slot at 257 s and dives at 418.5 s; the level ends at 424.5 s.
    EXPECT_EQ(run.destroyerRising, 71 * 60);
    EXPECT_EQ(run.destroyerDiving, 123 * 60);
    EXPECT_EQ(run.dreadnoughtRising, 257 * 60);
    EXPECT_EQ(run.dreadnoughtSlot, World::agentCount - 1);
    EXPECT_EQ(run.dreadnoughtDiving, 4185 * 6);
    EXPECT_EQ(run.levelEndFrame, lumora_test::levelFrames);
    // Nobody shot the Dreadnought down: it escaped.
    EXPECT_FALSE(game.world->IsBossDestroyed());
    // The pool was never full, so no wave lost an agent.
    EXPECT_LT(run.mostAgentsInUse, static_cast<int>(World::agentCount));
}

TEST(LevelEndTest, TheDreadnoughtShotDownInItsFinalDiveIsEliminatedAndScores)
{
    lumora_test::HeadlessWorld game{lumora_test::GeneratedArt()};
    game.StartWithPilot(0);
    game.SkipTo(256.0f);
    Agent& dreadnought = game.world->GetAgents().GetLastAgent();
    lumora_test::Hitter marksman;
    bool hitBeforeTheDive = false;
    while (game.frame < lumora_test::levelFrames && !game.world->IsBossDestroyed())
    {
        game.Step();
        if (dreadnought.state == &AgentState_Dreadnought_ChargeAttackFinal::Instance())
            dreadnought.OnCollision(marksman, 100000.0f);
        else if (!hitBeforeTheDive && dreadnought.state == &AgentState_Dreadnought_Hovering::Instance())
        {
            // Outside its final dive it cannot be destroyed, however hard it is hit.
            dreadnought.OnCollision(marksman, 100000.0f);
            hitBeforeTheDive = true;
            EXPECT_TRUE(dreadnought.state->IsInUse());
            EXPECT_EQ(marksman.points, 0u);
        }
    }
    EXPECT_TRUE(hitBeforeTheDive);
    EXPECT_TRUE(game.world->IsBossDestroyed());
    EXPECT_GE(game.Seconds(), 418.5f);
    EXPECT_EQ(marksman.points, 10000u);
}

std::string DifficultyName(const ::testing::TestParamInfo<std::int32_t>& info)
{
    const char* names[] = {"SpaceSlug", "Easy", "Normal", "Hard", "Insane", "Impossible"};
    return names[info.param + 2];
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, LevelTest, ::testing::Values(-2, -1, 0, 1, 2, 3), DifficultyName);
} // namespace
