// The whole level stepped headless on a frame-counted music clock through the real world, with a test pilot
// keeping a ship in play: what each kind of wave brings on every difficulty, the level's end, and a soak
// that nothing grows.
#include "game/enemies/AgentSpawnManager.h"

#include "game/enemies/AgentState_Interceptor.h"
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
    // New interceptors by their first state.
    std::map<AgentState*, int> arrivals;
    // Diagonal interceptors arriving while the 14-ship waves run.
    int fourteenShipWave181 = 0;
    int fourteenShipWave368 = 0;
    int levelEndFrame = -1;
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
        std::vector<AgentState*> before(agents.GetCount());
        const std::uint32_t registered = EntityRegister::Get().GetSize();

        while (game.frame < enemies_test::levelFrames + 60)
        {
            game.Step();

            int inUse = 0;
            for (std::uint32_t i = 0; i < agents.GetCount(); ++i)
            {
                AgentState* state = agents.GetAgent(i).state;
                inUse += state->IsInUse() ? 1 : 0;
                if (state != before[i] && IsFirstState(state))
                {
                    ++run.arrivals[state];
                    const float t = game.Seconds();
                    if (state == &AgentState_Interceptor_FlyingDown::Instance())
                    {
                        run.fourteenShipWave181 += (t >= 181.0f && t < 182.6f) ? 1 : 0;
                        run.fourteenShipWave368 += (t >= 368.0f && t < 369.6f) ? 1 : 0;
                    }
                }
                before[i] = state;
            }
            run.mostAgentsInUse = std::max(run.mostAgentsInUse, inUse);
            if (run.levelEndFrame < 0 && game.world.GetSpawnManager().HasLevelEnded())
                run.levelEndFrame = game.frame;
        }
        // Nothing was constructed during play.
        EXPECT_EQ(EntityRegister::Get().GetSize(), registered);
        return run;
    }

    static bool IsFirstState(AgentState* state)
    {
        return state == &AgentState_Interceptor_FlyingDown::Instance() ||
               state == &AgentState_MiniInterceptor_FlyingDown::Instance() ||
               state == &AgentState_Interceptor_SpinOffSideways::Instance() ||
               state == &AgentState_MiniInterceptor_SpinOffSideways::Instance();
    }

    // What the schedule owes of one kind at a level, wave by wave.
    static int Owed(SpawnKind kind, std::int32_t level)
    {
        int owed = 0;
        for (std::size_t i = 0; i < GetSpawnScheduleSize(); ++i)
            if (GetSpawnSchedule()[i].kind == kind)
                owed += static_cast<int>(EffectiveCount(GetSpawnSchedule()[i].Count(), level));
        return owed;
    }

    enemies_test::HeadlessLevel game;
};

TEST_P(LevelTest, EveryWaveBringsItsCountAndTheLevelEndsAtFourHundredAndTwentyFourAndAHalfSeconds)
{
    const std::int32_t level = GetParam();
    LevelRun run = RunLevel(level);

    EXPECT_EQ(run.arrivals[&AgentState_Interceptor_FlyingDown::Instance()],
              Owed(SpawnKind::Interceptor, level));
    EXPECT_EQ(run.arrivals[&AgentState_MiniInterceptor_FlyingDown::Instance()],
              Owed(SpawnKind::MiniInterceptor, level));
    EXPECT_EQ(run.arrivals[&AgentState_Interceptor_SpinOffSideways::Instance()],
              Owed(SpawnKind::InterceptorSideways, level));
    EXPECT_EQ(run.arrivals[&AgentState_MiniInterceptor_SpinOffSideways::Instance()],
              Owed(SpawnKind::MiniInterceptorSideways, level));

    const std::map<std::int32_t, int> fourteen = {{-2, 10}, {-1, 11}, {0, 12}, {1, 14}, {2, 14}, {3, 14}};
    EXPECT_EQ(run.fourteenShipWave181, fourteen.at(level));
    EXPECT_EQ(run.fourteenShipWave368, fourteen.at(level));

    EXPECT_EQ(run.levelEndFrame, enemies_test::levelFrames);
    // The pool was never full, so no wave lost an agent.
    EXPECT_LT(run.mostAgentsInUse, static_cast<int>(World::agentCount));
}

std::string DifficultyName(const ::testing::TestParamInfo<std::int32_t>& info)
{
    const char* names[] = {"SpaceSlug", "Easy", "Normal", "Hard", "Insane", "Impossible"};
    return names[info.param + 2];
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, LevelTest, ::testing::Values(-2, -1, 0, 1, 2, 3), DifficultyName);
} // namespace
