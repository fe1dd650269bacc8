// The headless world's fake sprite sets are sized from the generated art: the same frame counts and turns,
// every frame at the set's largest generated frame size.
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
TEST(HeadlessWorldTest, EveryFakeSetHasTheGeneratedArtsFramesAtItsLargestSize)
{
    lumora::ISpriteResource* art = lumora_test::GeneratedArt();
    if (art == nullptr)
        GTEST_SKIP() << "a build without generated assets";
    lumora_test::HeadlessWorld headless;
    lumora::ISpriteResource& fake = *headless.services.GetSpriteResource();
    for (int set = 0; set < SpriteSetCount; ++set)
    {
        SCOPED_TRACE(GameResources::spriteSets[set].name);
        const int frames = GameResources::spriteSets[set].frames;
        std::int32_t width = 0;
        std::int32_t height = 0;
        for (int frame = 0; frame < frames; ++frame)
        {
            width = std::max(width, art->GetSpriteWidth(set, frame));
            height = std::max(height, art->GetSpriteHeight(set, frame));
            EXPECT_GT(fake.GetSpriteWidth(set, frame), 0) << "frame " << frame;
        }
        EXPECT_EQ(fake.GetSpriteWidth(set, frames), 0) << "no frame past the last";
        EXPECT_EQ(fake.GetSpriteWidth(set, 0), width);
        EXPECT_EQ(fake.GetSpriteHeight(set, 0), height);
        // Turned sprites pick the same frame for an angle.
        for (const float angle : {0.0f, 44.0f, 91.0f, 270.0f})
            EXPECT_EQ(fake.GetFrameForAngle(set, 0, angle), art->GetFrameForAngle(set, 0, angle)) << angle;
    }
}
} // namespace
