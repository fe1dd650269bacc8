// The headless services: nothing a game asks for is null, and plugged-in doubles replace the built-in ones,
// the collision checker following the sprite registry as the engine's does.
#include "support/FakeGameServices.h"

#include "engine/collision/ICollisionChecker.h"
#include "engine/input/ICustomControlResource.h"
#include "engine/input/ICustomControls.h"

#include <gtest/gtest.h>

namespace
{
using lumora_test::FakeGameServices;

TEST(FakeGameServicesTest, EveryServiceIsThereAndCollisionsFollowThePluggedInSprites)
{
    FakeGameServices services;
    // Reading through the IGameServices interface checks the getters a game calls, not the fake's
    // own members.
    lumora::IGameServices& game = services;
    EXPECT_NE(nullptr, game.GetViewSettings());
    EXPECT_NE(nullptr, game.GetSpriteResource());
    EXPECT_NE(nullptr, game.GetFontResource());
    EXPECT_NE(nullptr, game.GetStringResource());
    EXPECT_NE(nullptr, game.GetSoundResource());
    EXPECT_NE(nullptr, game.GetMusicResource());
    EXPECT_NE(nullptr, game.GetCustomControlResource());
    EXPECT_NE(nullptr, game.GetCollisionChecker());
    EXPECT_NE(nullptr, game.GetSoundPlayer());
    EXPECT_NE(nullptr, game.GetControlStates());
    EXPECT_NE(nullptr, game.GetCustomControls());
    EXPECT_NE(nullptr, game.GetPlayerProfiles());
    EXPECT_NE(nullptr, game.GetGameConfig());
    EXPECT_NE(nullptr, game.GetWebInterface());

    // Set 2 gets one 20 x 20 frame. The same query is asked three times, and its answer changes
    // only with the registry in use.
    services.sprites.AddSet(2, 1, 20, 20);
    EXPECT_TRUE(game.GetCollisionChecker()->SpritesOverlap(2, 0, 1.0f, 2, 0, 1.0f, 19.0f, 0.0f));

    lumora_test::FakeSpriteResource other;
    services.UseSpriteResource(&other);
    EXPECT_EQ(&other, game.GetSpriteResource());
    // The other registry has no set 2, so its frames read as zero-sized and the same query finds
    // no overlap. The checker reads whichever registry is plugged in.
    EXPECT_FALSE(game.GetCollisionChecker()->SpritesOverlap(2, 0, 1.0f, 2, 0, 1.0f, 19.0f, 0.0f));
    // Null puts the built-in registry back, with the set 2 added earlier still in it.
    services.UseSpriteResource(nullptr);
    EXPECT_EQ(&services.sprites, game.GetSpriteResource());
    EXPECT_TRUE(game.GetCollisionChecker()->SpritesOverlap(2, 0, 1.0f, 2, 0, 1.0f, 19.0f, 0.0f));
}

TEST(FakeGameServicesTest, GameControlsReadTheHeldStatesInUse)
{
    FakeGameServices services;
    const int fireId = 0;
    const int spaceCode = 5;
    // Initialise takes the control id, the key code and a name id, so fireId is bound to code 5.
    services.controls.GetResource().AllocateIdentifiers(1);
    services.controls.GetResource().Initialise(fireId, spaceCode, 0);
    services.controlStates.Press(spaceCode);
    EXPECT_TRUE(services.GetCustomControls()->IsDown(fireId));

    lumora_test::FakeControlStates other;
    // The new states have nothing held, so fireId reads as up: the controls read the states in
    // use, not the built-in ones.
    services.UseControlStates(&other);
    EXPECT_FALSE(services.GetCustomControls()->IsDown(fireId));
    // An analogue value of 0.5 on the bound code is enough for the control to count as down.
    other.analogue[spaceCode] = 0.5f;
    EXPECT_TRUE(services.GetCustomControls()->IsDown(fireId));
}
} // namespace
