// The level's schedule table: its size, kinds, order, and rows checked against the level script.
#include "game/enemies/SpawnSchedule.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
TEST(SpawnScheduleTest, HoldsTwoHundredAndFortyRowsWithTheScriptsCountsByKind)
{
    ASSERT_EQ(GetSpawnScheduleSize(), 240u);
    std::map<SpawnKind, int> counts;
    for (std::size_t i = 0; i < GetSpawnScheduleSize(); ++i)
        ++counts[GetSpawnSchedule()[i].kind];
    EXPECT_EQ(counts[SpawnKind::Interceptor], 66);
    EXPECT_EQ(counts[SpawnKind::MiniInterceptor], 52);
    EXPECT_EQ(counts[SpawnKind::InterceptorSideways], 9);
    EXPECT_EQ(counts[SpawnKind::MiniInterceptorSideways], 7);
    EXPECT_EQ(counts[SpawnKind::Bomber], 25);
    EXPECT_EQ(counts[SpawnKind::GunTurret], 10);
    EXPECT_EQ(counts[SpawnKind::Rocks], 8);
    EXPECT_EQ(counts[SpawnKind::Destroyer], 1);
    EXPECT_EQ(counts[SpawnKind::Dreadnought], 1);
    EXPECT_EQ(counts[SpawnKind::SynchronisedBossAttack], 61);
}

TEST(SpawnScheduleTest, StartTimesAscendFromFourSecondsToTheLastBossCommand)
{
    const SpawnScheduleRow* rows = GetSpawnSchedule();
    EXPECT_FLOAT_EQ(rows[0].startTime, 4.0f);
    EXPECT_FLOAT_EQ(rows[GetSpawnScheduleSize() - 1].startTime, 418.5f);
    for (std::size_t i = 1; i < GetSpawnScheduleSize(); ++i)
        EXPECT_LE(rows[i - 1].startTime, rows[i].startTime) << "row " << i;
}

TEST(SpawnScheduleTest, RowsMatchTheLevelScript)
{
    struct Case
    {
        std::size_t index;
        SpawnScheduleRow row;
    };
    // First row, the Destroyer, its first command, the first sideways wave, a 14-ship wave, the first rock
    // field, the last turret, the Dreadnought and the rocks beside it, the final dive command.
    const Case cases[] = {
        {0, {4.0f, SpawnKind::Interceptor, 5, 0.5f, 15, 35}},
        {50, {71.0f, SpawnKind::Destroyer, 1, 0.25f, 50, 50}},
        {59, {106.0f, SpawnKind::SynchronisedBossAttack, 0}},
        {65, {127.0f, SpawnKind::InterceptorSideways, 3, 0.5f, 35, 45}},
        {105, {181.0f, SpawnKind::Interceptor, 14, 1.5f, 30, 70}},
        {108, {188.0f, SpawnKind::Rocks, 20, 1.0f, 1.5f, 1.9f}},
        {111, {188.0f, SpawnKind::Rocks, 69, 3.0f, 2.4f, 3.2f}},
        {121, {245.5f, SpawnKind::GunTurret, 1, 0.25f, 25, 40}},
        {124, {257.0f, SpawnKind::Dreadnought, 1, 0.25f, 50, 50}},
        {126, {257.0f, SpawnKind::Rocks, 30, 4.0f, 2.4f, 3.2f}},
        {239, {418.5f, SpawnKind::SynchronisedBossAttack, 1}},
    };
    for (const Case& c : cases)
    {
        const SpawnScheduleRow& row = GetSpawnSchedule()[c.index];
        EXPECT_FLOAT_EQ(row.startTime, c.row.startTime) << "row " << c.index;
        EXPECT_EQ(row.kind, c.row.kind) << "row " << c.index;
        EXPECT_FLOAT_EQ(row.a, c.row.a) << "row " << c.index;
        EXPECT_FLOAT_EQ(row.b, c.row.b) << "row " << c.index;
        EXPECT_FLOAT_EQ(row.c, c.row.c) << "row " << c.index;
        EXPECT_FLOAT_EQ(row.d, c.row.d) << "row " << c.index;
    }
}
} // namespace
