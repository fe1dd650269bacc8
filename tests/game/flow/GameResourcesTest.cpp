// Checks the game's resource tables for the gaps and duplicates the menus rely on.
#include "game/flow/GameResources.h"

#include <gtest/gtest.h>

#include <string>

TEST(GameResourcesTest, EveryStringButTwentyNineIsSet)
{
    for (std::size_t id = 0; id < GameResources::stringCount; ++id)
    {
        if (id == 29)
            EXPECT_EQ(GameResources::strings[id], nullptr);
        else
            EXPECT_NE(GameResources::strings[id], nullptr) << "string " << id;
    }
    EXPECT_STREQ(GameResources::strings[77], "Main Menu");
    EXPECT_EQ(std::string(GameResources::strings[48]), GameResources::strings[49]);
}

TEST(GameResourcesTest, OnlyTheGunTurretIsPreRotated)
{
    for (int id = 0; id < SpriteSetCount; ++id)
        EXPECT_EQ(GameResources::spriteSets[id].framesPerRotation, id == SpriteGunTurret ? 4 : 0);
    EXPECT_STREQ(GameResources::spriteSets[SpriteGunTurret].name, "GunTurret");
    EXPECT_STREQ(GameResources::soundNames[SoundThump], "Thump");
    EXPECT_STREQ(GameResources::musicNames[MusicMars350], "Mars_350s_DO_NOT_DISTRIBUTE");
}

TEST(GameResourcesTest, LoadCountMatchesTheTables)
{
    // Sprite sets, the menu font, the tracks and the sounds each make one load.
    const unsigned loads = SpriteSetCount + (FontCount - 1) + MusicCount + (SoundCount - 1);
    EXPECT_EQ(loads, 50u);
    // The bar is scaled for more loads than happen, so it never overruns its frame.
    EXPECT_GE(GameResources::totalLoads, loads);
    EXPECT_EQ(GameResources::totalLoads, 52u);
}
