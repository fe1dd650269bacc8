// The high score in the pilot's profile: which ship's score is stored, and what a damaged value reads as.
#include "game/flow/Hiscore.h"

#include "engine/system/IGameConfig.h"
#include "game/world/PlayerManager.h"
#include "game/world/ShipTestWorld.h"

#include <gtest/gtest.h>

namespace
{
// One case holds the profile's prior value (if stored at all), the two ships' scores, whether
// StoreHiscore reports anything but NotBeaten, and the profile value expected afterwards.
struct HiscoreCase
{
    const char* name;
    int stored; // 0 with nothing stored
    bool storedAtAll;
    std::uint32_t score0;
    std::uint32_t score1;
    bool written;
    int after;
};

class HiscoreTest : public ::testing::TestWithParam<HiscoreCase>
{
};

TEST_P(HiscoreTest, FirstShipAboveTheProfileScoreIsStored)
{
    const HiscoreCase& c = GetParam();
    ShipTestWorld t;
    lumora::IGameConfig* config = t.services.GetGameConfig();
    if (c.storedAtAll)
        config->SetInt("hiscore", c.stored, true);
    PlayerManager& players = t.world->GetPlayers();
    players.GetPlayer(0).score = c.score0;
    players.GetPlayer(1).score = c.score1;
    EXPECT_EQ(StoreHiscore(config, players) != HiscoreResult::NotBeaten, c.written);
    // Read with a default of -1, so -1 means the key was never written. That is only expected when
    // nothing was stored before and nothing was written.
    EXPECT_EQ(config->GetInt("hiscore", -1), c.storedAtAll || c.written ? c.after : -1);
}

// Ship 0 is tried first; ship 1 counts only when ship 0 falls short. A tie with the stored score
// does not count as beaten. A negative stored value is beaten by a score of 1, and a score beyond
// the largest int is stored as 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Hiscores, HiscoreTest,
    ::testing::Values(HiscoreCase{"NoneStoredYet", 0, false, 10, 0, true, 10},
                      HiscoreCase{"Beaten", 500, true, 600, 0, true, 600},
                      HiscoreCase{"Equalled", 500, true, 500, 0, false, 500},
                      HiscoreCase{"NotReached", 500, true, 400, 0, false, 500},
                      HiscoreCase{"ShipZeroFirst", 500, true, 600, 900, true, 600},
                      HiscoreCase{"ShipOneWhenZeroFallsShort", 500, true, 100, 900, true, 900},
                      HiscoreCase{"ZeroScoreNeverStored", 0, false, 0, 0, false, -1},
                      HiscoreCase{"DamagedNegativeValueIsBeaten", -7, true, 1, 0, true, 1},
                      HiscoreCase{"HugeScoreIsCapped", 5, true, 3000000000u, 0, true, 2147483647}),
    [](const ::testing::TestParamInfo<HiscoreCase>& info) { return info.param.name; });

// A null config reads as 0 and stores nothing. A negative stored value reads as 0, while the
// largest int reads back unchanged.
TEST(HiscoreReadTest, NoProfileOrADamagedValueReadsAsNone)
{
    ShipTestWorld t;
    lumora::IGameConfig* config = t.services.GetGameConfig();
    EXPECT_EQ(ReadHiscore(nullptr), 0);
    EXPECT_EQ(ReadHiscore(config), 0);
    config->SetInt("hiscore", -5, true);
    EXPECT_EQ(ReadHiscore(config), 0);
    config->SetInt("hiscore", 2147483647, true);
    EXPECT_EQ(ReadHiscore(config), 2147483647);
    EXPECT_EQ(StoreHiscore(nullptr, t.world->GetPlayers()), HiscoreResult::NotBeaten);
}
} // namespace
