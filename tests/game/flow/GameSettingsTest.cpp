// Checks the settings the game keeps in the pilot's profile and the engine settings it forwards.
#include "game/flow/GameSettings.h"

#include "support/FakeGameServices.h"

#include <gtest/gtest.h>

namespace
{
// Google Test builds a new fixture for each test, so every test starts from an empty game config
// and nothing stored by one test reaches another.
class GameSettingsTest : public ::testing::Test
{
protected:
    lumora_test::FakeGameServices services;
    GameSettings settings{services};
};

TEST_F(GameSettingsTest, OnlyAStoredOneIsHardcore)
{
    EXPECT_FALSE(settings.IsHardcoreMode()) << "absent";
    // Only a stored 1 counts as hardcore: 2 and -1 show that any other value, not just 0, reads as
    // off.
    const struct
    {
        int stored;
        bool hardcore;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases)
    {
        services.GetGameConfig()->SetInt(GameSettings::hardcoreKey, c.stored, true);
        EXPECT_EQ(settings.IsHardcoreMode(), c.hardcore) << c.stored;
    }
    settings.SetHardcoreMode(true);
    // The key is read back by its literal name, so changing the value of hardcoreKey would fail
    // here even though the setter and getter still agree.
    EXPECT_EQ(services.GetGameConfig()->GetInt("hardcoremodeflag", -1), 1);
    settings.SetHardcoreMode(false);
    EXPECT_EQ(services.GetGameConfig()->GetInt("hardcoremodeflag", -1), 0);
}

TEST_F(GameSettingsTest, DifficultyIsStoredAndReadsWithinTheLevels)
{
    EXPECT_EQ(settings.GetDifficulty(), 0) << "absent reads as Normal";
    // Levels -2 through 3 are the accepted ones, and each is stored exactly as given and read back
    // unchanged.
    for (int level = -2; level <= 3; ++level)
    {
        settings.SetDifficulty(level);
        EXPECT_EQ(services.GetGameConfig()->GetInt("difficulty", -99), level);
        EXPECT_EQ(settings.GetDifficulty(), level);
    }
    // A hand-edited profile cannot pick a level the world has no row for.
    const struct
    {
        // Out-of-range values clamp to the nearest end on reading, for example 99 reads as 3 and
        // -3 as -2; the smallest int is spelled as -2147483647 - 1 because the literal 2147483648
        // does not fit in an int.
        int stored;
        int read;
    } cases[] = {{4, 3}, {99, 3}, {-3, -2}, {-2147483647 - 1, -2}};
    for (const auto& c : cases)
    {
        services.GetGameConfig()->SetInt("difficulty", c.stored, true);
        EXPECT_EQ(settings.GetDifficulty(), c.read) << c.stored;
    }
}

TEST_F(GameSettingsTest, VolumesAndBrightnessGoToTheEngine)
{
    // Each setter reaches the engine at once: the checks follow with no frame run in between.
    settings.SetSoundVolume(30.0f);
    settings.SetMusicVolume(40.0f);
    settings.SetBrightness(70.0f);
    EXPECT_FLOAT_EQ(services.soundPlayer.soundVolume, 30.0f);
    EXPECT_FLOAT_EQ(services.soundPlayer.musicVolume, 40.0f);
    EXPECT_FLOAT_EQ(services.viewSettings.brightness, 70.0f);
}
} // namespace
