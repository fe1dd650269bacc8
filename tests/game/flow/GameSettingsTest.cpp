// Checks the settings the game keeps in the pilot's profile and the engine settings it forwards.
#include "game/flow/GameSettings.h"

#include "game/flow/FlowTestDoubles.h"

#include <gtest/gtest.h>

namespace
{
class GameSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { GameSettings::SetServices(&services); }
    void TearDown() override { GameSettings::SetServices(nullptr); }
    flow_test::FakeServices services;
};

TEST_F(GameSettingsTest, OnlyAStoredOneIsHardcore)
{
    EXPECT_FALSE(GameSettings::IsHardcoreMode()) << "absent";
    const struct
    {
        int stored;
        bool hardcore;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases)
    {
        services.config.ints[GameSettings::hardcoreKey] = c.stored;
        EXPECT_EQ(GameSettings::IsHardcoreMode(), c.hardcore) << c.stored;
    }
    GameSettings::SetHardcoreMode(true);
    EXPECT_EQ(services.config.ints["hardcoremodeflag"], 1);
    GameSettings::SetHardcoreMode(false);
    EXPECT_EQ(services.config.ints["hardcoremodeflag"], 0);
}

TEST_F(GameSettingsTest, DifficultyIsStoredAndSavedAndReadsWithinTheLevels)
{
    EXPECT_EQ(GameSettings::GetDifficulty(), 0) << "absent reads as Normal";
    for (int level = -2; level <= 3; ++level)
    {
        GameSettings::SetDifficulty(level);
        EXPECT_EQ(services.config.ints["difficulty"], level);
        EXPECT_EQ(GameSettings::GetDifficulty(), level);
    }
    // Every write saves the profile at once.
    for (bool deferred : services.config.deferredSaves)
        EXPECT_FALSE(deferred);
    // A hand-edited profile cannot pick a level the world has no row for.
    const struct
    {
        int stored;
        int read;
    } cases[] = {{4, 3}, {99, 3}, {-3, -2}, {-2147483647 - 1, -2}};
    for (const auto& c : cases)
    {
        services.config.ints["difficulty"] = c.stored;
        EXPECT_EQ(GameSettings::GetDifficulty(), c.read) << c.stored;
    }
}

TEST_F(GameSettingsTest, VolumesAndBrightnessGoToTheEngine)
{
    GameSettings::SetSoundVolume(30.0f);
    GameSettings::SetMusicVolume(40.0f);
    GameSettings::SetBrightness(70.0f);
    EXPECT_FLOAT_EQ(services.player.soundVolume, 30.0f);
    EXPECT_FLOAT_EQ(services.player.musicVolume, 40.0f);
    EXPECT_FLOAT_EQ(services.view.brightness, 70.0f);
}

TEST(GameSettingsWithoutServicesTest, ReadsDefaultsAndIgnoresWrites)
{
    GameSettings::SetServices(nullptr);
    GameSettings::SetDifficulty(3);
    GameSettings::SetHardcoreMode(true);
    GameSettings::SetSoundVolume(10.0f);
    EXPECT_EQ(GameSettings::GetDifficulty(), 0);
    EXPECT_FALSE(GameSettings::IsHardcoreMode());
}
} // namespace
