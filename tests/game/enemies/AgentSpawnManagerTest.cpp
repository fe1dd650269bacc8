// The spawn schedule at work: the difficulty's thinning, wave timing, building the 240 spawners, pausing
// while no ship is in play and the level's end.
#include "game/enemies/AgentSpawnManager.h"

#include "game/enemies/AgentSpawner_Interceptor.h"
#include "game/enemies/AgentSpawner_Wave.h"
#include "game/enemies/AgentState_Interceptor.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"
#include "support/TestPilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
// EffectiveCount leaves waves of up to three agents whole and thins larger ones on levels -2, -1
// and 0: 20 becomes 16, 17 and 18, 14 becomes 10, 11 and 12, and each level above 0 keeps n.
TEST(EffectiveCountTest, EasierLevelsThinOutTheLargerWaves)
{
    struct Case
    {
        std::uint32_t n;
        std::uint32_t bySlug, byEasy, byNormal, byHard;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1},      {3, 3, 3, 3, 3},      {4, 3, 4, 4, 4},     {5, 4, 4, 5, 5},
        {6, 5, 5, 5, 6},      {7, 5, 6, 6, 7},      {8, 6, 7, 7, 8},     {9, 7, 7, 8, 9},
        {10, 7, 8, 9, 10},    {11, 8, 9, 9, 11},    {12, 9, 10, 10, 12}, {13, 9, 10, 11, 13},
        {14, 10, 11, 12, 14}, {20, 16, 17, 18, 20},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(EffectiveCount(c.n, -2), c.bySlug) << "n " << c.n;
        EXPECT_EQ(EffectiveCount(c.n, -1), c.byEasy) << "n " << c.n;
        EXPECT_EQ(EffectiveCount(c.n, 0), c.byNormal) << "n " << c.n;
        for (std::int32_t level : {1, 2, 3})
            EXPECT_EQ(EffectiveCount(c.n, level), c.byHard) << "n " << c.n << " level " << level;
    }
}

// A wave that only counts its spawns, on the frame they happen.
class CountingWave : public AgentSpawner_Wave
{
public:
    using AgentSpawner_Wave::AgentSpawner_Wave;
    // Each entry is the value of frame when Spawn ran; RunWave advances frame, the wave never
    // does.
    std::vector<int> spawnFrames;
    int frame = 0;
    // Records the timing instead of placing an agent, so spacing can be checked without filling
    // agent slots.
    void Spawn(EnemyContext&, lumora::RandomNumberGenerator&) override { spawnFrames.push_back(frame); }
};

class SpawnerTest : public ::testing::Test
{
protected:
    // Restarts at the level and keeps ship 0 in play.
    void StartGame(std::int32_t level)
    {
        world.Start(level, false);
        enemies_test::KeepShipInPlay(world.GetPlayers().GetPlayer(0));
    }
    // Runs the wave until it finishes (at most limit updates); returns the number of updates.
    int RunWave(CountingWave& wave, int limit = 1000)
    {
        // Reset rewinds the wave before the run; frame is raised before each Update, so the first
        // update is frame 1, and the limit ends waves that never finish.
        wave.Reset(world);
        while (!wave.finished && wave.frame < limit)
        {
            ++wave.frame;
            wave.Update(world, rng);
        }
        return wave.frame;
    }
    // Steps only the spawn manager, with the music at t seconds.
    void StepSchedule(float t)
    {
        // The fake player's music offset is the clock the schedule reads.
        services.soundPlayer.musicOffset = t;
        // Agents are not updated, so every spawned agent stays in its first state.
        world.GetSpawnManager().Update(world);
    }
    int AgentsInUse()
    {
        int inUse = 0;
        for (std::uint32_t i = 0; i < world.GetAgents().GetCount(); ++i)
            inUse += world.GetAgents().GetAgent(i).state->IsInUse() ? 1 : 0;
        return inUse;
    }

    lumora_test::FakeGameServices services;
    World world{services};
    lumora::RandomNumberGenerator rng;
};

TEST_F(SpawnerTest, AOneAgentWaveSpawnsOnItsFirstUpdateAndFinishesOnTheNext)
{
    StartGame(0);
    // The arguments are start time, duration in seconds, agent count and an x range: one agent
    // over 0.25 s spawns on update 1 and finishes on update 2.
    CountingWave wave(10.0f, 0.25f, 1, 40.0f, 60.0f);
    EXPECT_EQ(RunWave(wave), 2);
    EXPECT_EQ(wave.spawnFrames, std::vector<int>({1}));
}

TEST_F(SpawnerTest, AWaveSpreadsItsSpawnsEvenlyFromItsFirstUpdateToItsEnd)
{
    StartGame(0);
    // Two agents over a second: one at the start, one when the time runs out.
    CountingWave pair(10.0f, 1.0f, 2, 40.0f, 60.0f);
    RunWave(pair);
    ASSERT_EQ(pair.spawnFrames.size(), 2u);
    EXPECT_EQ(pair.spawnFrames[0], 1);
    // At 60 updates a second, one second after frame 1 is about frame 60.
    EXPECT_NEAR(pair.spawnFrames[1], 60, 1);

    // Five over two seconds: every half second.
    CountingWave five(10.0f, 2.0f, 5, 40.0f, 60.0f);
    RunWave(five);
    ASSERT_EQ(five.spawnFrames.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(five.spawnFrames[i], 1 + 30 * static_cast<int>(i), 1) << i;
}

TEST_F(SpawnerTest, TheFourteenShipWaveBringsFewerOnEasierLevels)
{
    // The expected counts are the n = 14 row of the EffectiveCount table, with levels 1 and 3 both
    // keeping all 14.
    const std::pair<std::int32_t, std::size_t> cases[] = {{-2, 10}, {-1, 11}, {0, 12}, {1, 14}, {3, 14}};
    for (const auto& c : cases)
    {
        StartGame(c.first);
        CountingWave wave(181.0f, 1.5f, 14, 30.0f, 70.0f);
        RunWave(wave);
        EXPECT_EQ(wave.spawnFrames.size(), c.second) << "level " << c.first;
    }
}

TEST_F(SpawnerTest, DiagonalWavesFlyTowardsTheMiddleFromEitherSide)
{
    StartGame(0);
    struct Case
    {
        float xMin, xMax;
        bool flyingRight;
    };
    // A range centred exactly on 50 flies right, while one from 50 to 52 flies left.
    const Case cases[] = {
        {15.0f, 35.0f, true}, {65.0f, 85.0f, false}, {30.0f, 70.0f, true}, {50.0f, 52.0f, false}};
    for (const Case& c : cases)
    {
        world.GetAgents().ResetAll();
        AgentSpawner_Interceptor_DiagonalFlipUp wave(4.0f, 0.5f, 1, c.xMin, c.xMax);
        // All agents were reset first, so the single spawn lands in slot 0.
        wave.Reset(world);
        wave.Update(world, rng);
        Agent& agent = world.GetAgents().GetAgent(0);
        ASSERT_EQ(agent.state, &AgentState_Interceptor_FlyingDown::Instance());
        EXPECT_EQ(agent.vx > 0.0f, c.flyingRight) << c.xMin << "-" << c.xMax;
        // The x range is scaled by 20.8 into world x, so 15 to 35 becomes 312 to 728; 0.01 absorbs
        // float rounding.
        EXPECT_GE(agent.x, c.xMin * 20.8f - 0.01f);
        EXPECT_LE(agent.x, c.xMax * 20.8f + 0.01f);
    }
}

// The lowest and highest values seen.
struct Spread
{
    // Starts beyond any real value so the first Add sets both ends.
    float low = 1e9f;
    float high = -1e9f;
    void Add(float v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

// Speeds in units of the level's game speed; the turn height in world units.
struct InterceptorSpawnerCase
{
    const char* name;
    // Function pointers let one table build each spawner type and name the state its agents must
    // start in.
    std::unique_ptr<AgentSpawner_Wave> (*make)();
    AgentState& (*firstState)();
    // Side and down speeds are in units of the level's game speed; a side range of 0 to 0 means no
    // sideways drift.
    float sideMin, sideMax;
    float downMin, downMax;
    float turnMin, turnMax;
};

template <class Spawner> std::unique_ptr<AgentSpawner_Wave> MakeLeftWave()
{
    // Every case uses the same left-side wave: start 4 s, 0.25 s long, one agent, x from 15 to 35.
    return std::make_unique<Spawner>(4.0f, 0.25f, 1, 15.0f, 35.0f);
}

template <class State> AgentState& FirstState()
{
    return State::Instance();
}

const InterceptorSpawnerCase interceptorSpawnerCases[] = {
    {"I", MakeLeftWave<AgentSpawner_Interceptor_DiagonalFlipUp>,
     FirstState<AgentState_Interceptor_FlyingDown>, 1.0f, 2.0f, 6.5f, 7.5f, 600.0f, 840.0f},
    {"M", MakeLeftWave<AgentSpawner_MiniInterceptor_DiagonalFlipUp>,
     FirstState<AgentState_MiniInterceptor_FlyingDown>, 1.25f, 2.5f, 7.5f, 8.5f, 600.0f, 840.0f},
    {"IS", MakeLeftWave<AgentSpawner_Interceptor_SpinOffSideways>,
     FirstState<AgentState_Interceptor_SpinOffSideways>, 0.0f, 0.0f, 5.0f, 6.0f, 480.0f, 600.0f},
    {"MS", MakeLeftWave<AgentSpawner_MiniInterceptor_SpinOffSideways>,
     FirstState<AgentState_MiniInterceptor_SpinOffSideways>, 0.0f, 0.0f, 6.0f, 7.0f, 360.0f, 480.0f},
};

TEST_F(SpawnerTest, EachInterceptorSpawnerDrawsItsSpeedsAndTurnFromItsOwnRanges)
{
    for (const InterceptorSpawnerCase& c : interceptorSpawnerCases)
    {
        for (std::int32_t level : {0, 3})
        {
            SCOPED_TRACE(testing::Message() << c.name << " at level " << level);
            StartGame(level);
            // Dividing by gameSpeed lets the same ranges hold at both levels checked.
            const float a = world.GetDifficulty().gameSpeed;
            std::unique_ptr<AgentSpawner_Wave> wave = c.make();
            Spread side, down, turn;
            // Two hundred draws, each from a fresh reset so the agent lands in slot 0 again.
            for (int i = 0; i < 200; ++i)
            {
                world.GetAgents().ResetAll();
                wave->Reset(world);
                wave->Update(world, rng);
                Agent& agent = world.GetAgents().GetAgent(0);
                ASSERT_EQ(agent.state, &c.firstState());
                // Every agent spawns at y = -64.
                EXPECT_FLOAT_EQ(agent.y, -64.0f);
                side.Add(agent.vx / a);
                down.Add(agent.vy / a);
                turn.Add(agent.turnY);
            }
            // Every value inside its range, and the draws reach close to both ends of it.
            const auto expectCovers = [](const Spread& seen, float low, float high, const char* what)
            {
                // Allows 5% of the range plus a tiny epsilon: 12.0001 for turn heights 600 to 840,
                // and only 1e-4 for a 0 to 0 range, which therefore must be exactly 0.
                const float slack = (high - low) * 0.05f + 1e-4f;
                EXPECT_GE(seen.low, low - 1e-4f) << what;
                EXPECT_LE(seen.high, high + 1e-4f) << what;
                EXPECT_LE(seen.low, low + slack) << what;
                EXPECT_GE(seen.high, high - slack) << what;
            };
            expectCovers(side, c.sideMin, c.sideMax, "sideways speed");
            expectCovers(down, c.downMin, c.downMax, "downward speed");
            expectCovers(turn, c.turnMin, c.turnMax, "turn height");
        }
    }
}

// What each spawner is built as is compared with the level's script in SpawnScheduleTest.
TEST_F(SpawnerTest, TheScheduleIsBuiltOnceAndResetForEveryGame)
{
    StartGame(0);
    // Starting a game builds the 240 spawners of the level's schedule.
    ASSERT_EQ(world.GetSpawnManager().GetSpawners().size(), 240u);
    AgentSpawner* first = world.GetSpawnManager().GetSpawners()[0].get();
    // Marked finished so the next start shows whether it resets the spawner.
    first->finished = true;

    // A new game resets the same spawners rather than building new ones.
    StartGame(1);
    EXPECT_EQ(world.GetSpawnManager().GetSpawners().size(), 240u);
    // Same pointer: the spawner was reset in place, not rebuilt.
    EXPECT_EQ(world.GetSpawnManager().GetSpawners()[0].get(), first);
    EXPECT_FALSE(first->finished);
}

TEST_F(SpawnerTest, NothingAdvancesWhileNoShipIsInPlayAndOverdueWavesThenStartTogether)
{
    StartGame(0);
    Player& ship = world.GetPlayers().GetPlayer(0);
    // No ship is in play, so the schedule must stand still.
    ship.SetState(PlayerState_NotInUse::Instance());

    // The music plays on past the first three waves' start times (4, 7 and 13 s).
    StepSchedule(3.0f);
    StepSchedule(14.0f);
    // No agent spawned and none of the first three waves finished, although 14 s is past their
    // starts.
    EXPECT_EQ(AgentsInUse(), 0);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(world.GetSpawnManager().GetSpawners()[i]->finished);

    enemies_test::KeepShipInPlay(ship);
    // One update at 14 s with the ship back in play.
    StepSchedule(14.0f);
    // Each overdue wave made its first spawn on the same update.
    EXPECT_EQ(AgentsInUse(), 3);
    EXPECT_EQ(world.GetAgents().GetAgent(0).state, &AgentState_Interceptor_FlyingDown::Instance());
}

TEST_F(SpawnerTest, TheLevelEndsWhenTheMusicReachesItsEndWithAShipInPlay)
{
    StartGame(0);
    // Just short of the level's end at 424.5 s.
    StepSchedule(424.4f);
    EXPECT_FALSE(world.GetSpawnManager().HasLevelEnded());

    // The end time is reached with no ship in play, and the level does not end.
    world.GetPlayers().GetPlayer(0).SetState(PlayerState_NotInUse::Instance());
    StepSchedule(424.5f);
    EXPECT_FALSE(world.GetSpawnManager().HasLevelEnded());

    enemies_test::KeepShipInPlay(world.GetPlayers().GetPlayer(0));
    // The same time with the ship in play ends the level.
    StepSchedule(424.5f);
    EXPECT_TRUE(world.GetSpawnManager().HasLevelEnded());

    // A new game clears the ended state.
    StartGame(0);
    EXPECT_FALSE(world.GetSpawnManager().HasLevelEnded());
}
} // namespace
