// The sprite registry: identifier checks and their messages, replacing sets, metric queries, pre-rotated
// frame selection, and drawing through it.
#include "engine/resources/SpriteResource.h"

#include "engine/graphics/RenderStyle.h"
#include "engine/graphics/SpriteTestSupport.h"
#include "engine/resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumora
{
namespace
{
using resource_test::RecordingListener;
using sprite_test::LogCapture;
using sprite_test::SpriteFileBuilder;

// A registry reading from a temporary folder.
class SpriteResourceTest : public ::testing::Test
{
protected:
    // Gtest builds a new fixture for each test, so every test starts with an empty registry
    // pointed at its own temporary folder.
    void SetUp() override { sprites.SetFolder(folder.Path()); }

    // Puts an unloadable set with the given layout into slot id (a missing file still creates the set).
    OpenGLSpriteSet* AddEmptySet(unsigned int id, unsigned int spriteCount, std::int32_t framesPerRotation)
    {
        // Loading a name with no file behind it fails but still registers an empty set with the
        // given frames per rotation; the capture keeps the failure message out of the test output.
        LogCapture quiet;
        sprites.Load(listener, id, "absent", framesPerRotation);
        // GetSpriteSet returns null when id lies at or beyond the allocated table, because Load
        // then creates nothing; the null is passed back to the caller.
        OpenGLSpriteSet* set = sprites.GetSpriteSet(static_cast<int>(id));
        // Resize gives the set spriteCount empty sprites, so frame selection can be tested without
        // a sprite file.
        if (set != nullptr)
            set->Resize(spriteCount);
        return set;
    }

    sprite_test::TempFolder folder;
    SpriteResource sprites;
    RecordingListener listener;
};

TEST_F(SpriteResourceTest, IdentifierBeyondTheTableIsLoggedAndLoadsNothing)
{
    // With a table of 25 the valid identifiers are 0 to 24, so 25 is the first one past the end.
    sprites.AllocateIdentifiers(25);
    int presented = 0;
    // No view is given; the callback only counts each loading frame presented.
    sprites.SetLoadingView(nullptr, [&presented] { ++presented; });
    LogCapture log;
    sprites.Load(listener, 25, "Ship", 0);
    EXPECT_EQ(log.Text(),
              "Unable to load sprite resource \"Ship\" (id 25). SpriteSets array allocation not "
              "sufficient (size: 25). Ensure AllocateIdentifiers called with maximum sprite set ID.\n");
    EXPECT_EQ(listener.calls, std::vector<std::string>{"loading Ship"}) << "no completion callback";
    EXPECT_EQ(presented, 1) << "the frame is presented before any check";
    EXPECT_EQ(sprites.GetSpriteSet(25), nullptr);
}

TEST_F(SpriteResourceTest, FailedLoadKeepsAnEmptySetAndReportsIt)
{
    sprites.AllocateIdentifiers(2);
    LogCapture log;
    sprites.Load(listener, 1, "missing", 4);
    // The folder path ends in a separator, so the name plus .spr is joined to it directly, as the
    // logged path shows.
    const std::string path = folder.Path() + "missing.spr";
    EXPECT_EQ(log.Text(), "Loading Sprite Set: " + path + "\nOpenGLSpriteSetLoader::: Unable To Open File " +
                              path + " - No such file or directory - FAILED!\n");
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"loading missing", "sprites missing"}));
    ASSERT_NE(sprites.GetSpriteSet(1), nullptr) << "the set stays registered";
    EXPECT_EQ(sprites.GetSpriteSet(1)->GetFramesPerRotation(), 4);
    EXPECT_EQ(sprites.GetSpriteSet(0), nullptr);
}

TEST_F(SpriteResourceTest, QueriesOnMissingSetsOrSpritesAnswerZero)
{
    sprites.AllocateIdentifiers(3);
    AddEmptySet(1, 2, 0);
    // Each case misses in its own way: a negative set, an allocated but unloaded slot, an index
    // one past the two sprites, a negative index, the first set past the table of 3, and a set far
    // beyond it.
    const struct
    {
        int set, index;
    } cases[] = {{-1, 0}, {0, 0}, {1, 2}, {1, -1}, {3, 0}, {1000000, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.set) + "/" + std::to_string(c.index));
        EXPECT_EQ(sprites.GetSpriteWidth(c.set, c.index), 0);
        EXPECT_EQ(sprites.GetSpriteHeight(c.set, c.index), 0);
        EXPECT_EQ(sprites.GetHandleX(c.set, c.index), 0);
        EXPECT_EQ(sprites.GetHandleY(c.set, c.index), 0);
        EXPECT_EQ(sprites.GetAverageBrightness(c.set, c.index), 0.0f);
        const RgbTriple colour = sprites.GetAverageColour(c.set, c.index);
        EXPECT_EQ(colour.red + colour.green + colour.blue, 0);
        EXPECT_EQ(sprites.GetRadius(c.set, c.index), 0.0f);
        EXPECT_EQ(sprites.GetScaledRadius(c.set, c.index, 3.0f), 0.0f);
        EXPECT_FALSE(sprites.DrawSprite(c.set, c.index, 0, 0, RenderStyleStandard()));
    }
    float residual = 99.0f;
    // Set 0 was never loaded, so the answer is frame 0 rather than the base frame 5.
    EXPECT_EQ(sprites.GetFrameForAngle(0, 5, 30.0f, residual), 0);
    EXPECT_EQ(residual, 0.0f) << "an invalid set clears the residual";
}

TEST_F(SpriteResourceTest, FrameForAngleSelectsTheRotationGroupAndResidual)
{
    sprites.AllocateIdentifiers(4);
    AddEmptySet(0, 16, 2); // 8 steps of 45 degrees
    AddEmptySet(1, 16, 0); // no pre-rotated images
    AddEmptySet(2, 0, 2);  // a set whose load failed: no sprites at all
    AddEmptySet(3, 10, 3); // 3.33 steps of 108 degrees
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        // Sets 1 (no pre-rotated images) and 2 (no sprites) answer the base frame and keep the
        // whole angle as residual.
        int set, base;
        float angle;
        int frame;
        // The frame is base plus rotation group times frames per rotation, and the residual is the
        // angle left after the group's angle. Set 0 at 30 degrees: 30 / 45 rounds to group 1,
        // frame 0 + 2 = 2, residual 30 - 45 = -15. Whole turns drop away (725 leaves 5) but the
        // sign stays: -30 lies nearest group 7 at 315 degrees, giving frame 14 and residual -30 -
        // 315 = -345. 22.4 and 22.6 sit either side of the halfway point 22.5.
        float residual;
    } cases[] = {
        {0, 0, 10.0f, 0, 10.0f},
        {0, 1, 10.0f, 1, 10.0f},
        {0, 0, 30.0f, 2, -15.0f},
        {0, 1, 30.0f, 3, -15.0f},
        {0, 0, -30.0f, 14, -345.0f},
        {0, 0, 360.0f, 0, 0.0f},
        {0, 0, 0.0f, 0, 0.0f},
        {0, 0, 22.4f, 0, 22.4f},
        {0, 0, 22.6f, 2, -22.4f},
        {0, 0, 337.6f, 0, 337.6f},
        {0, 0, 725.0f, 0, 5.0f},
        {0, 0, -720.0f, 0, 0.0f},
        {1, 3, 123.0f, 3, 123.0f},
        {2, 1, 50.0f, 1, 50.0f},
        {3, 0, 200.0f, 6, -16.0f},
        // Wrapping past the last group keeps the angle as residual: frame 0 turned 340 degrees.
        {3, 0, 340.0f, 0, 340.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("set " + std::to_string(c.set) + " angle " + std::to_string(c.angle));
        // Reset for each case so a value left by the previous case cannot pass.
        float residual = 0.0f;
        EXPECT_EQ(sprites.GetFrameForAngle(c.set, c.base, c.angle, residual), c.frame);
        EXPECT_NEAR(residual, c.residual, 1e-3f);
        // The overload without a residual must choose the same frame.
        EXPECT_EQ(sprites.GetFrameForAngle(c.set, c.base, c.angle), c.frame);
    }
    // Angles that are not numbers fall back to the base frame instead of an undefined conversion.
    for (float angle : {nan, inf, -inf})
    {
        float residual = 0.0f;
        EXPECT_EQ(sprites.GetFrameForAngle(0, 1, angle, residual), 1);
    }
}

class SpriteResourceDrawTest : public SpriteResourceTest
{
protected:
    void SetUp() override
    {
        SpriteResourceTest::SetUp();
        window = sprite_test::GLTestWindow::Get();
        // Without a display there is no OpenGL context; GTEST_SKIP in SetUp skips the test body.
        if (window == nullptr)
            GTEST_SKIP() << "no display";
    }

    sprite_test::GLTestWindow* window = nullptr;
};

TEST_F(SpriteResourceDrawTest, MetricsComeFromTheLoadedShapes)
{
    SpriteFileBuilder file;
    // Header(2) declares two shapes: a solid 5 x 12 of colour (200, 100, 0) and an empty 0 x 0 one
    // at frame 1.
    file.Header(2).SolidShape(5, 12, 200, 100, 0).Shape(0, 0);
    sprite_test::WriteFile(folder.File("metrics.spr"), file.bytes);
    sprites.AllocateIdentifiers(1);
    LogCapture log;
    sprites.Load(listener, 0, "metrics", 0);
    EXPECT_TRUE(log.Contains(" - OK\n")) << log.Text();
    EXPECT_EQ(sprites.GetSpriteWidth(0, 0), 5);
    EXPECT_EQ(sprites.GetSpriteHeight(0, 0), 12);
    // The radius 6 is half the larger side, 12; scaling by 0.5 gives 3.
    EXPECT_FLOAT_EQ(sprites.GetRadius(0, 0), 6.0f);
    EXPECT_FLOAT_EQ(sprites.GetScaledRadius(0, 0, 0.5f), 3.0f);
    // The channels average (200 + 100 + 0) / 3 = 100, scaled to the range 0 to 1 as 100 / 255.
    EXPECT_NEAR(sprites.GetAverageBrightness(0, 0), 100.0f / 255.0f, 1e-6f);
    const RgbTriple colour = sprites.GetAverageColour(0, 0);
    EXPECT_EQ(colour.red, 200);
    EXPECT_EQ(colour.green, 100);
    EXPECT_EQ(colour.blue, 0);
    EXPECT_EQ(sprites.GetRadius(0, 1), 0.0f) << "an empty shape has no size";
}

TEST_F(SpriteResourceDrawTest, LoadingAnIdentifierAgainReplacesTheSetAndItsTextures)
{
    SpriteFileBuilder file;
    file.Header(1).SolidShape(4, 4, 1, 2, 3);
    sprite_test::WriteFile(folder.File("one.spr"), file.bytes);
    sprites.AllocateIdentifiers(4);
    LogCapture log;
    sprites.Load(listener, 3, "one", 0);
    const GLuint first = sprites.GetSprite(3, 0)->GetTextureName();
    ASSERT_NE(first, 0u);
    // Loading the same identifier again must free the first set's texture, which glIsTexture then
    // no longer knows.
    sprites.Load(listener, 3, "one", 0);
    EXPECT_EQ(glIsTexture(first), GL_FALSE) << "the first set's texture is deleted";
    EXPECT_NE(sprites.GetSprite(3, 0)->GetTextureName(), 0u);
    sprites.AllocateIdentifiers(4);
    EXPECT_EQ(sprites.GetSpriteSet(3), nullptr) << "reallocating deletes every set";
}

TEST_F(SpriteResourceDrawTest, RotatedDrawPicksThePreRotatedFrameAndTurnsTheRest)
{
    // Eight frames, 45 degrees apart, each a 40 x 4 bar of its own colour with the handle in the middle.
    const std::uint8_t reds[8] = {10, 40, 70, 100, 130, 160, 190, 220};
    SpriteFileBuilder file;
    file.Header(8);
    for (std::uint8_t red : reds)
    {
        file.Shape(40, 4, 20, 2);
        for (int y = 0; y < 4; ++y)
            file.Run(0, 40, red, 255, 0, 255).EndRow();
    }
    sprite_test::WriteFile(folder.File("bars.spr"), file.bytes);
    sprites.AllocateIdentifiers(1);
    LogCapture log;
    // One frame per rotation: frame n faces n x 45 degrees.
    sprites.Load(listener, 0, "bars", 1);

    // 112 degrees: frame 2 (90 degrees) turned by a further 22 degrees.
    window->Clear(0, 0, 1);
    // 112 / 45 = 2.49 rounds to group 2, frame 2 (red 70), leaving 22 degrees to turn.
    ASSERT_TRUE(sprites.DrawSpriteRotated(0, 0, 128, 128, 112.0f, 1.0f, RenderStyleStandard()));
    const float rad = 22.0f * 3.14159265f / 180.0f;
    // The sample point lies 15 pixels from the handle along the turned bar: 128 + lround(13.9) =
    // 142 and 128 + lround(5.6) = 134.
    const int onX = 128 + static_cast<int>(std::lround(15 * std::cos(rad)));
    const int onY = 128 + static_cast<int>(std::lround(15 * std::sin(rad)));
    EXPECT_TRUE(sprite_test::Near(window->Read(onX, onY), 70, 255, 0, 6)) << window->Read(onX, onY);
    // (143, 128) lies on the unturned bar's axis; after a 22 degree turn it is 5.6 pixels off the
    // axis, outside the bar's half height of 2, so it must show the blue background.
    EXPECT_TRUE(sprite_test::Near(window->Read(128 + 15, 128), 0, 0, 255)) << "the bar is not left unturned";

    window->Clear(0, 0, 1);
    ASSERT_TRUE(sprites.DrawSprite(0, 5, 128, 128, RenderStyleStandard()));
    // Frame 5 is red 160; (140, 128) is 12 pixels right of the handle, within the bar's half
    // length of 20.
    EXPECT_TRUE(sprite_test::Near(window->Read(140, 128), 160, 255, 0, 6));
    EXPECT_FALSE(sprites.DrawSprite(0, 8, 128, 128, RenderStyleStandard())) << "no frame 8";
    EXPECT_FALSE(sprites.DrawSpriteRotated(1, 0, 128, 128, 10.0f, 1.0f, RenderStyleStandard())) << "no set 1";
}
} // namespace
} // namespace lumora
