// The level's spawners as the spawn manager builds them, compared row by row with the level's script kept
// in the test data.
#include "game/enemies/SpawnSchedule.h"

#include "game/enemies/AgentSpawner_Bomber_FlyingDown.h"
#include "game/enemies/AgentSpawner_Destroyer.h"
#include "game/enemies/AgentSpawner_Dreadnought.h"
#include "game/enemies/AgentSpawner_GunTurret.h"
#include "game/enemies/AgentSpawner_Interceptor.h"
#include "game/enemies/AgentSpawner_Rocks.h"
#include "game/enemies/AgentSpawner_SynchronisedBossAttack.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"
#include "tests/game/enemies/LevelScript.h"

#include <gtest/gtest.h>

#include <map>
#include <typeindex>

namespace
{
using enemies_test::ScriptRow;

// The copy itself: the counts the level is known by, in play order.
TEST(SpawnScheduleTest, TheScriptHoldsTwoHundredAndFortySpawnersInPlayOrder)
{
    // Checks the copy alone, without building the game's spawners.
    const std::vector<ScriptRow> script = enemies_test::ReadLevelScript();
    ASSERT_EQ(script.size(), 240u);
    std::map<std::string, int> counts;
    for (const ScriptRow& row : script)
        ++counts[row.kind];
    // Ten kinds whose counts add up to the total: 66+52+9+7+25+10+8+1+1+61 = 240.
    const std::map<std::string, int> expected = {{"I", 66}, {"M", 52}, {"IS", 9}, {"MS", 7}, {"B", 25},
                                                 {"T", 10}, {"R", 8},  {"D", 1},  {"N", 1},  {"S", 61}};
    EXPECT_EQ(counts, expected);
    // Times may repeat, since several rows can fall due at the same second, but they never go
    // back.
    for (std::size_t i = 1; i < script.size(); ++i)
        EXPECT_LE(script[i - 1].second, script[i].second) << "line " << script[i].line;
    // Exact equality holds because 4.0 and 418.5 are exact in binary floating point.
    EXPECT_EQ(script.front().second, 4.0f);
    EXPECT_EQ(script.back().second, 418.5f);
}

TEST(SpawnScheduleTest, EverySpawnerIsBuiltAsTheScriptSays)
{
    const std::vector<ScriptRow> script = enemies_test::ReadLevelScript();
    lumora_test::FakeGameServices services;
    World world{services};
    world.Start(0, false);
    const auto& spawners = world.GetSpawnManager().GetSpawners();
    // Equal sizes let row i of the script be paired with spawner i in the loop below.
    ASSERT_EQ(spawners.size(), script.size());

    // One spawner class per script kind; types.at throws on a kind missing here, and the test then
    // fails.
    const std::map<std::string, std::type_index> types = {
        {"I", typeid(AgentSpawner_Interceptor_DiagonalFlipUp)},
        {"M", typeid(AgentSpawner_MiniInterceptor_DiagonalFlipUp)},
        {"IS", typeid(AgentSpawner_Interceptor_SpinOffSideways)},
        {"MS", typeid(AgentSpawner_MiniInterceptor_SpinOffSideways)},
        {"B", typeid(AgentSpawner_Bomber_FlyingDown)},
        {"T", typeid(AgentSpawner_GunTurret)},
        {"D", typeid(AgentSpawner_Destroyer)},
        {"N", typeid(AgentSpawner_Dreadnought)},
        {"R", typeid(AgentSpawner_Rocks)},
        {"S", typeid(AgentSpawner_SynchronisedBossAttack)},
    };
    for (std::size_t i = 0; i < script.size(); ++i)
    {
        const ScriptRow& row = script[i];
        const AgentSpawner& spawner = *spawners[i];
        // Tags every failure in this pass with the spawner's index, time and kind.
        SCOPED_TRACE(testing::Message() << "spawner " << i << " (" << row.second << " s " << row.kind << ")");
        // An assertion, so a wrong type ends the test before any static_cast below reads the
        // spawner as the wrong class.
        ASSERT_EQ(std::type_index(typeid(spawner)), types.at(row.kind));
        EXPECT_FLOAT_EQ(spawner.startTime, row.second);
        // IsWave is true for every kind but R and S, so the cast below relies on each wave class
        // deriving from AgentSpawner_Wave.
        if (row.IsWave())
        {
            const auto& wave = static_cast<const AgentSpawner_Wave&>(spawner);
            // The script's count as written; no thinning for the level is applied in this test.
            EXPECT_EQ(wave.count, row.count);
            EXPECT_FLOAT_EQ(wave.duration, row.duration);
            EXPECT_FLOAT_EQ(wave.xMinPercent, row.xMin);
            EXPECT_FLOAT_EQ(wave.xMaxPercent, row.xMax);
        }
        else if (row.kind == "R")
        {
            const auto& rocks = static_cast<const AgentSpawner_Rocks&>(spawner);
            EXPECT_FLOAT_EQ(rocks.duration, row.duration);
            EXPECT_FLOAT_EQ(rocks.interval, row.interval);
            EXPECT_FLOAT_EQ(rocks.scaleMin, row.scaleMin);
            EXPECT_FLOAT_EQ(rocks.scaleMax, row.scaleMax);
        }
        else
        {
            // Only S rows reach here; the attack kind was read from the digits after the S, so
            // "S3" gives 3.
            EXPECT_EQ(static_cast<const AgentSpawner_SynchronisedBossAttack&>(spawner).attackKind,
                      row.attackKind);
        }
    }
}
} // namespace
