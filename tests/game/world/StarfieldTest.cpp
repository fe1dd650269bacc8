// The starfield and the nebulae: speeds by brightness and depth, re-entry at the top, drawing.
#include "game/world/Starfield.h"

#include "game/world/Nebulae.h"
#include "support/RecordingView.h"
#include "tests/game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using world_test::WorldFixture;

TEST(StarfieldTest, StarsFallByBrightnessAndReturnAtTheTop)
{
    WorldFixture f;
    // The first Update fills the starfield, with each star's fall speed set from its brightness.
    f.world->Update();
    std::vector<Star>& stars = f.world->GetStarfield().GetStars();
    ASSERT_EQ(250u, stars.size());
    bool dim = false, bright = false;
    for (const Star& star : stars)
    {
        EXPECT_FLOAT_EQ(0.0f, star.vx);
        // At level 0's game speed the fall speed runs from 2 at brightness 0 to 4 at brightness
        // 255.
        EXPECT_FLOAT_EQ(2.0f + 2.0f * star.brightness / 255.0f, star.vy);
        EXPECT_GE(star.x, 0.0f);
        EXPECT_LE(star.x, 2080.0f);
        dim = dim || star.brightness < 60;
        bright = bright || star.brightness > 200;
    }
    EXPECT_TRUE(dim && bright) << "brightness is spread";

    Star& star = stars[0];
    // One step at speed 2 takes this star to 1233, which must wrap it back to -32 with its speed
    // recomputed from brightness.
    star.y = 1231.0f;
    star.vy = 2.0f;
    f.world->Update();
    EXPECT_FLOAT_EQ(-32.0f, star.y);
    EXPECT_FLOAT_EQ(2.0f + 2.0f * star.brightness / 255.0f, star.vy);

    lumora_test::RecordingView view;
    // A scroll of 100 shifts every drawn star 100 to the left of its world position.
    f.world->GetStarfield().Draw(view, 100.0f);
    const auto sprites = view.Only("SpriteRotated");
    ASSERT_EQ(250u, sprites.size());
    EXPECT_EQ(4, sprites[1].set);
    EXPECT_FLOAT_EQ(stars[1].x - 100.0f, sprites[1].x);
    // Brighter stars are drawn larger, from scale 0.5 to 1.5, and their alpha equals their
    // brightness.
    EXPECT_FLOAT_EQ(stars[1].brightness / 255.0f + 0.5f, sprites[1].scale);
    EXPECT_EQ(stars[1].brightness, sprites[1].colour.a);
}

TEST(StarfieldTest, StarSpeedFollowsTheGameSpeed)
{
    WorldFixture f;
    // At game speed 1.5 the fall speeds run from 3 to 6.
    f.world->Start(3, false); // game speed 1.5
    f.world->Update();
    for (const Star& star : f.world->GetStarfield().GetStars())
        EXPECT_FLOAT_EQ(3.0f + 3.0f * star.brightness / 255.0f, star.vy);
}

TEST(StarfieldTest, NebulaeMoveByDepthAndReenterFromTheTop)
{
    WorldFixture f;
    // The 80 is the height the re-entry and top-bound checks below multiply by each nebula's
    // scale.
    f.services.sprites.AddSet(22, 5, 100, 80);
    f.world->Update();
    std::vector<Nebula>& nebulae = f.world->GetNebulae().GetNebulae();
    ASSERT_EQ(100u, nebulae.size());
    EXPECT_FLOAT_EQ(4.2f, nebulae[0].vy);
    // Speeds grow with index, from 4.2 for nebula 0 to about 11.922 for nebula 99.
    EXPECT_NEAR(11.922f, nebulae[99].vy, 1e-4f);
    for (const Nebula& n : nebulae)
    {
        EXPECT_LT(n.frame, 5.0f);
        EXPECT_GE(n.y, -9.8f * 80.0f);
    }

    Nebula& last = nebulae[99];
    // Nebula 99's scale is 9.7125, so it is 777 tall; starting at 1976, one step carries it past
    // 1977 and it must re-enter at -777.
    const float s = 6.0f + 3.75f * 0.99f;
    last.y = 1200.0f + s * 80.0f - 1.0f;
    const float frame = last.frame;
    f.world->Update();
    EXPECT_FLOAT_EQ(-s * 80.0f, last.y);
    EXPECT_FLOAT_EQ(frame, last.frame) << "frame and rotation stay";

    lumora_test::RecordingView view;
    f.world->GetNebulae().Draw(view, 0.0f);
    const auto sprites = view.Only("SpriteRotated");
    ASSERT_EQ(100u, sprites.size());
    EXPECT_EQ(22, sprites[0].set);
    EXPECT_FLOAT_EQ(6.0f, sprites[0].scale);
    EXPECT_FLOAT_EQ(s, sprites[99].scale);
    EXPECT_EQ(255, sprites[0].colour.b);
}
} // namespace
