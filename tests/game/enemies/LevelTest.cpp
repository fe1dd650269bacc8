// The whole level stepped headless on a frame-counted music clock through the real world, with a test pilot
// keeping a ship in play: what each kind of wave brings on every difficulty, the level's end, and a soak
// that nothing grows.
#include "game/enemies/AgentSpawnManager.h"

#include "game/enemies/AgentState_Destroyer.h"
#include "game/enemies/AgentState_Dreadnought.h"
#include "game/enemies/AgentSpawner_Wave.h"
#include "game/enemies/SpawnSchedule.h"
#include "game/flow/GameResources.h"
#include "game/world/EntityRegister.h"
#include "game/world/World.h"
#include "support/FakeGameServices.h"
#include "tests/game/enemies/HeadlessLevel.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
// What a run of the level brought into play.
struct LevelRun
{
    // Agents brought by the waves of each kind.
    std::map<SpawnKind, std::uint32_t> brought;
    // What each 14-ship wave (at 181 s and 368 s) brought.
    std::vector<std::uint32_t> fourteenShipWaves;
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
        game.Start(level);
        AgentManager& agents = game.world.GetAgents();
        const std::uint32_t registered = EntityRegister::Get().GetSize();

        while (game.frame < enemies_test::levelFrames + 60)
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
            if (run.levelEndFrame < 0 && game.world.GetSpawnManager().HasLevelEnded())
                run.levelEndFrame = game.frame;
        }
        const auto& spawners = game.world.GetSpawnManager().GetSpawners();
        for (std::size_t i = 0; i < spawners.size(); ++i)
            if (const auto* wave = dynamic_cast<const AgentSpawner_Wave*>(spawners[i].get()))
            {
                run.brought[GetSpawnSchedule()[i].kind] += wave->spawnsMade;
                if (wave->count == 14)
                    run.fourteenShipWaves.push_back(wave->spawnsMade);
            }
        // Nothing was constructed during play.
        EXPECT_EQ(EntityRegister::Get().GetSize(), registered);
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

    // What the schedule owes of one kind at a level, wave by wave.
    static std::uint32_t Owed(SpawnKind kind, std::int32_t level)
    {
        std::uint32_t owed = 0;
        for (std::size_t i = 0; i < GetSpawnScheduleSize(); ++i)
            if (GetSpawnSchedule()[i].kind == kind)
                owed += EffectiveCount(GetSpawnSchedule()[i].Count(), level);
        return owed;
    }

    enemies_test::HeadlessLevel game;
};

TEST_P(LevelTest, EveryWaveBringsItsCountAndTheLevelEndsAtFourHundredAndTwentyFourAndAHalfSeconds)
{
    const std::int32_t level = GetParam();
    LevelRun run = RunLevel(level);

    for (SpawnKind kind : {SpawnKind::Interceptor, SpawnKind::MiniInterceptor, SpawnKind::InterceptorSideways,
                           SpawnKind::MiniInterceptorSideways, SpawnKind::Bomber, SpawnKind::GunTurret,
                           SpawnKind::Destroyer, SpawnKind::Dreadnought})
        EXPECT_EQ(run.brought[kind], Owed(kind, level)) << "kind " << static_cast<int>(kind);

    const std::map<std::int32_t, std::uint32_t> fourteen = {{-2, 10}, {-1, 11}, {0, 12},
                                                            {1, 14},  {2, 14},  {3, 14}};
    EXPECT_EQ(run.fourteenShipWaves, std::vector<std::uint32_t>(2, fourteen.at(level)));
    // The agent pool never filled up, so every spawn brought an agent into play.
    EXPECT_LT(run.mostAgentsInUse, static_cast<int>(World::agentCount));

    // The bosses keep to the music: the Destroyer rises at 71 s and dives at 123 s, the Dreadnought rises
    // in the last agent slot at 257 s and dives at 418.5 s; the level ends at 424.5 s.
    EXPECT_EQ(run.destroyerRising, 71 * 60);
    EXPECT_EQ(run.destroyerDiving, 123 * 60);
    EXPECT_EQ(run.dreadnoughtRising, 257 * 60);
    EXPECT_EQ(run.dreadnoughtSlot, World::agentCount - 1);
    EXPECT_EQ(run.dreadnoughtDiving, 4185 * 6);
    EXPECT_EQ(run.levelEndFrame, enemies_test::levelFrames);
    // Nobody shot the Dreadnought down: it escaped.
    EXPECT_FALSE(game.world.IsBossDestroyed());
    // The pool was never full, so no wave lost an agent.
    EXPECT_LT(run.mostAgentsInUse, static_cast<int>(World::agentCount));
}

// Something that shoots and keeps the points it is credited with.
class Marksman : public Entity
{
public:
    std::uint32_t points = 0;
    void AddScore(std::uint32_t p) override { points += p; }
    void Update() override {}
    void Draw(lumora::IView&, float) override {}
    void DrawLights(lumora::IView&, float) override {}
    bool IsCollidable() override { return true; }
    void OnCollision(Entity&, float) override {}
    float GetMass() override { return 1.0f; }
    float GetDamage() override { return 0.0f; }
};

TEST(LevelEndTest, TheDreadnoughtShotDownInItsFinalDiveIsEliminatedAndScores)
{
    enemies_test::HeadlessLevel game;
    game.Start(0);
    game.SkipTo(256.0f);
    Agent& dreadnought = game.world.GetAgents().GetLastAgent();
    Marksman marksman;
    bool hitBeforeTheDive = false;
    while (game.frame < enemies_test::levelFrames && !game.world.IsBossDestroyed())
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
    EXPECT_TRUE(game.world.IsBossDestroyed());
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
