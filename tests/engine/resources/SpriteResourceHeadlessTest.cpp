// Sprite metrics without a window: sets loaded with no OpenGL context have the same sizes, handles, colours,
// radii and overlaps as sets loaded with one, so headless levels collide exactly as the game does.
#include "engine/resources/SpriteResource.h"

#include "engine/collision/SpriteCollisionChecker.h"
#include "engine/graphics/GLCheck.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/graphics/SpriteTestSupport.h"
#include "engine/resources/ResourceTestSupport.h"
#include "game/assets/GameResources.h"
#include "support/GeneratedSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace
{
using lumora::SpriteCollisionChecker;
using lumora::SpriteResource;

// Runs body on a fresh thread, which has no OpenGL context whatever other tests left current on this one.
template <class Body> void WithoutGLContext(Body body)
{
    std::thread worker(
        [&body]
        {
            ASSERT_FALSE(lumora::HasCurrentGLContext());
            body();
        });
    worker.join();
}

// Every query a game makes of a frame, compared between two registries.
void ExpectSameFrame(SpriteResource& headless, SpriteResource& windowed, int set, int frame)
{
    SCOPED_TRACE(testing::Message() << "set " << set << " frame " << frame);
    EXPECT_EQ(headless.GetSpriteWidth(set, frame), windowed.GetSpriteWidth(set, frame));
    EXPECT_EQ(headless.GetSpriteHeight(set, frame), windowed.GetSpriteHeight(set, frame));
    EXPECT_EQ(headless.GetHandleX(set, frame), windowed.GetHandleX(set, frame));
    EXPECT_EQ(headless.GetHandleY(set, frame), windowed.GetHandleY(set, frame));
    EXPECT_EQ(headless.GetRadius(set, frame), windowed.GetRadius(set, frame));
    EXPECT_EQ(headless.GetAverageBrightness(set, frame), windowed.GetAverageBrightness(set, frame));
    const lumora::RgbTriple a = headless.GetAverageColour(set, frame);
    const lumora::RgbTriple b = windowed.GetAverageColour(set, frame);
    EXPECT_EQ(a.red, b.red);
    EXPECT_EQ(a.green, b.green);
    EXPECT_EQ(a.blue, b.blue);
    const lumora::OpenGLSprite* sprite = headless.GetSprite(set, frame);
    const lumora::OpenGLSprite* textured = windowed.GetSprite(set, frame);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(textured, nullptr);
    EXPECT_EQ(sprite->GetQuadWidth(), textured->GetQuadWidth());
    EXPECT_EQ(sprite->GetQuadHeight(), textured->GetQuadHeight());
    EXPECT_EQ(sprite->HasAlpha(), textured->HasAlpha());
    EXPECT_EQ(sprite->GetTextureName(), 0u) << "nothing is uploaded without a context";
    EXPECT_EQ(sprite->GetTextureWidth(), 0) << "nor counted as allocated";
    EXPECT_NE(textured->GetTextureName(), 0u);
}

TEST(SpriteResourceHeadlessTest, AHandBuiltSetHasItsMetricsWithoutAWindowAndDrawsNothing)
{
    sprite_test::TempFolder folder;
    sprite_test::SpriteFileBuilder file;
    // A 5-wide shape is stored 8 wide: the sprite keeps the shape's own width.
    file.Header(2).Shape(5, 12, 2, 7);
    for (int y = 0; y < 12; ++y)
        file.Run(0, 5, 200, 100, 0, 255).EndRow();
    file.Shape(0, 0);
    sprite_test::WriteFile(folder.File("metrics.spr"), file.bytes);
    resource_test::RecordingListener listener;
    SpriteResource sprites;
    sprites.SetFolder(folder.Path());
    sprites.AllocateIdentifiers(1);
    WithoutGLContext(
        [&]
        {
            sprite_test::LogCapture log;
            sprites.Load(listener, 0, "metrics", 0);
            EXPECT_TRUE(log.Contains(" - OK\n")) << log.Text();
            // An empty sprite draws nothing and reports success; no OpenGL call is made.
            EXPECT_TRUE(sprites.DrawSprite(0, 0, 10.0f, 10.0f, lumora::RenderStyleStandard()));
        });
    EXPECT_EQ(sprites.GetSpriteWidth(0, 0), 5);
    EXPECT_EQ(sprites.GetSpriteHeight(0, 0), 12);
    EXPECT_EQ(sprites.GetHandleX(0, 0), 2);
    EXPECT_EQ(sprites.GetHandleY(0, 0), 7);
    EXPECT_FLOAT_EQ(sprites.GetRadius(0, 0), 6.0f);
    EXPECT_NEAR(sprites.GetAverageBrightness(0, 0), 100.0f / 255.0f, 1e-6f);
    const lumora::RgbTriple colour = sprites.GetAverageColour(0, 0);
    EXPECT_EQ(colour.red, 200);
    EXPECT_EQ(colour.green, 100);
    EXPECT_EQ(colour.blue, 0);
    EXPECT_EQ(sprites.GetRadius(0, 1), 0.0f) << "an empty shape has no size";
    EXPECT_EQ(sprites.GetSprite(0, 0)->GetTextureName(), 0u);

    SpriteCollisionChecker collisions(sprites);
    EXPECT_TRUE(collisions.SpritesOverlap(0, 0, 1.0f, 0, 0, 1.0f, 11.9f, 0.0f));
    EXPECT_FALSE(collisions.SpritesOverlap(0, 0, 1.0f, 0, 0, 1.0f, 12.0f, 0.0f));

    sprite_test::GLTestWindow* window = sprite_test::GLTestWindow::Get();
    if (window == nullptr)
        GTEST_SKIP() << "no display";
    SpriteResource windowed;
    windowed.SetFolder(folder.Path());
    windowed.AllocateIdentifiers(1);
    {
        sprite_test::LogCapture quiet;
        windowed.Load(listener, 0, "metrics", 0);
    }
    ExpectSameFrame(sprites, windowed, 0, 0);
}

// The game's own sets: every frame has a size without a window, and the sets that collide answer every
// query and every overlap the same with and without one.
TEST(SpriteResourceHeadlessTest, GeneratedSetsGiveTheSameRadiiAndOverlapsWithAndWithoutAWindow)
{
    SpriteResource headless;
    bool found = false;
    WithoutGLContext(
        [&]
        {
            sprite_test::LogCapture quiet;
            found = lumora_test::LoadGeneratedSprites(headless);
        });
    if (!found)
        GTEST_SKIP() << "no generated sprite sets in " << lumora_test::GeneratedSpriteFolder();
    for (int set = 0; set < SpriteSetCount; ++set)
    {
        const lumora::OpenGLSpriteSet* sprites = headless.GetSpriteSet(set);
        ASSERT_NE(sprites, nullptr) << GameResources::spriteSets[set].name;
        ASSERT_GT(sprites->GetSpriteCount(), 0u) << GameResources::spriteSets[set].name;
        for (unsigned int frame = 0; frame < sprites->GetSpriteCount(); ++frame)
            ASSERT_GT(headless.GetRadius(set, static_cast<int>(frame)), 0.0f)
                << GameResources::spriteSets[set].name << " frame " << frame;
    }

    sprite_test::GLTestWindow* window = sprite_test::GLTestWindow::Get();
    if (window == nullptr)
        GTEST_SKIP() << "no display";
    // The sets that meet in the collision passes, loaded with textures (the largest ships are left out to
    // keep the test quick; their metrics come from the same code).
    const int colliding[] = {SpritePlayerShip, SpritePlayerShot,  SpritePlayershotBlast, SpriteInterceptor,
                             SpriteRocks,      SpritePlasmaShot,  SpriteEnergyPod,       SpriteShrapnel,
                             SpriteExplSmall,  SpriteFireballTiny};
    SpriteResource windowed;
    windowed.SetFolder(lumora_test::GeneratedSpriteFolder());
    windowed.AllocateIdentifiers(SpriteSetCount);
    resource_test::RecordingListener listener;
    {
        sprite_test::LogCapture quiet;
        for (int set : colliding)
            windowed.Load(listener, static_cast<unsigned int>(set), GameResources::spriteSets[set].name,
                          GameResources::spriteSets[set].framesPerRotation);
    }
    for (int set : colliding)
    {
        ASSERT_EQ(headless.GetSpriteSet(set)->GetSpriteCount(), windowed.GetSpriteSet(set)->GetSpriteCount());
        for (unsigned int frame = 0; frame < windowed.GetSpriteSet(set)->GetSpriteCount(); ++frame)
            ExpectSameFrame(headless, windowed, set, static_cast<int>(frame));
    }

    SpriteCollisionChecker headlessCollisions(headless);
    SpriteCollisionChecker windowedCollisions(windowed);
    int overlaps = 0;
    int misses = 0;
    const float distances[] = {0.0f, 10.0f, 25.0f, 40.0f, 60.0f, 90.0f, 140.0f};
    for (int a : colliding)
        for (int b : colliding)
        {
            const int lastA = static_cast<int>(windowed.GetSpriteSet(a)->GetSpriteCount()) - 1;
            const int lastB = static_cast<int>(windowed.GetSpriteSet(b)->GetSpriteCount()) - 1;
            for (int frameA : {0, lastA / 2, lastA})
                for (int frameB : {0, lastB})
                    for (float d : distances)
                    {
                        const bool expected =
                            windowedCollisions.SpritesOverlap(a, frameA, 1.0f, b, frameB, 0.75f, d, d * 0.5f);
                        EXPECT_EQ(
                            headlessCollisions.SpritesOverlap(a, frameA, 1.0f, b, frameB, 0.75f, d, d * 0.5f),
                            expected)
                            << "sets " << a << ", " << b << " frames " << frameA << ", " << frameB << " at "
                            << d;
                        ++(expected ? overlaps : misses);
                    }
        }
    // Both answers occur, so the comparison is not between two checkers that never collide.
    EXPECT_GT(overlaps, 0);
    EXPECT_GT(misses, 0);
}
} // namespace
