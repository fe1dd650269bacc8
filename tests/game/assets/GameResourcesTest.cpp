// Checks the game's resource tables for the gaps the menus rely on; the names and texts themselves are
// checked as the game registers them (GameTest).
#include "game/assets/GameResources.h"

#include <gtest/gtest.h>

TEST(GameResourcesTest, EveryStringButTheUnsetOneIsSet)
{
    EXPECT_EQ(StringUnset, 29);
    for (std::size_t id = 0; id < GameResources::stringCount; ++id)
    {
        if (id == StringUnset)
            EXPECT_EQ(GameResources::strings[id], nullptr);
        else
            EXPECT_NE(GameResources::strings[id], nullptr) << "string " << id;
    }
}

TEST(GameResourcesTest, OnlyTheGunTurretIsPreRotated)
{
    for (int id = 0; id < SpriteSetCount; ++id)
        EXPECT_EQ(GameResources::spriteSets[id].framesPerRotation, id == SpriteGunTurret ? 4 : 0);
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
