// OpenGL sprites: texture padding, opaque and blended drawing, the render styles on screen, flipping and
// hardware rotation, read back from a real framebuffer.
#include "engine/graphics/OpenGLSprite.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/graphics/SpriteTestSupport.h"

#include <gtest/gtest.h>

namespace lumora
{
namespace
{
using sprite_test::LogCapture;
using sprite_test::Near;

// Non-positive inputs give 1, exact powers of two are kept, and anything else goes up to the next
// power, so 3 gives 4, 65 gives 128 and 16384 stays 16384.
TEST(OpenGLSpriteTest, PowerOfTwoRounding)
{
    const struct
    {
        std::int32_t value;
        std::int32_t expected;
    } cases[] = {{-5, 1},  {0, 1},   {1, 1},    {2, 2},     {3, 4},
                 {50, 64}, {64, 64}, {65, 128}, {100, 128}, {16384, 16384}};
    // Streaming c.value names the failing input, because the table rows themselves are not
    // printed.
    for (const auto& c : cases)
        EXPECT_EQ(OpenGLSprite::RoundUpToPowerOfTwo(c.value), c.expected) << c.value;
}

// Fills an image with one colour (alpha ignored for 3-byte images).
void Fill(BitmapImage& image, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
{
    // Rows are the outer loop and columns the inner one, and every pixel gets the same colour and
    // alpha.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            image.SetPixel(x, y, r, g, b, a);
}

// Every drawing test renders into the one shared window and reads the result back, so no test can
// run without a display.
class OpenGLSpriteDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = sprite_test::GLTestWindow::Get();
        // GTEST_SKIP inside SetUp stops the test body from running, so no test body ever
        // dereferences a null window.
        if (window == nullptr)
            GTEST_SKIP() << "no display";
    }

    sprite_test::GLTestWindow* window = nullptr;
};

TEST_F(OpenGLSpriteDrawTest, ImageIsDrawnWithTransparentEdgesAroundItsHandle)
{
    BitmapImage image;
    // Judging by the other tests, the third argument selects four bytes per pixel (false gives the
    // three-byte images below) and the fourth selects bottom-up row order.
    ASSERT_TRUE(image.Create(100, 50, true, false));
    Fill(image, 255, 0, 0);
    OpenGLSprite sprite;
    ASSERT_TRUE(sprite.CreateFromBuffer(image, 50, 25));
    EXPECT_EQ(sprite.GetWidth(), 100);
    EXPECT_EQ(sprite.GetHeight(), 50);
    // One transparent texel beyond each side that is not a power of two (sizes: OpenGLSpriteQuadTest).
    EXPECT_EQ(sprite.GetQuadWidth(), 101);
    // The height of 50 is not a power of two, so it also gains a transparent row and becomes 51.
    EXPECT_EQ(sprite.GetQuadHeight(), 51);
    EXPECT_TRUE(sprite.HasAlpha());
    EXPECT_EQ(sprite.GetAverageRed(), 255);
    EXPECT_EQ(sprite.GetAverageGreen(), 0);
    // The brightness here is (255 + 0 + 0) / 3 = 85, the mean of the three channel averages.
    EXPECT_EQ(sprite.GetAverageBrightness(), 85);

    // The background is cleared to blue, so any pixel the sprite leaves uncovered reads (0, 0,
    // 255) and cannot be confused with red.
    window->Clear(0, 0, 1);
    ASSERT_TRUE(sprite.Draw(100, 100, RenderStyleStandard()));
    // The handle (50, 25) lands on (100, 100): the image covers (50, 75) to (149, 124).
    const struct
    {
        int x, y;
        bool red;
    } probes[] = {{50, 75, true},   {149, 124, true}, {100, 100, true}, {49, 75, false},
                  {150, 75, false}, {50, 74, false},  {50, 125, false}, {170, 130, false}};
    // The probes check both corners, the centre, and one pixel beyond each edge. The probes at x
    // 150 and y 125 fall on the transparent padding texel, so they must stay blue.
    for (const auto& p : probes)
    {
        const sprite_test::Pixel pixel = window->Read(p.x, p.y);
        EXPECT_TRUE(p.red ? Near(pixel, 255, 0, 0) : Near(pixel, 0, 0, 255))
            << "(" << p.x << ", " << p.y << ") is " << pixel;
    }
}

// A 64 x 64 image needs no padding and stays opaque. A 64 x 63 image is padded to 64 rows, so it
// needs alpha and is blended.
TEST_F(OpenGLSpriteDrawTest, ThreeByteImagesDrawOpaqueUnlessPadded)
{
    const struct
    {
        int width, height;
        int textureHeight;
        bool blended;
    } cases[] = {{64, 64, 64, false}, {64, 63, 64, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.height);
        BitmapImage image;
        ASSERT_TRUE(image.Create(c.width, c.height, false, false));
        Fill(image, 0, 255, 0);
        OpenGLSprite sprite;
        ASSERT_TRUE(sprite.CreateFromBuffer(image, 0, 0));
        EXPECT_EQ(sprite.GetTextureHeight(), c.textureHeight);
        EXPECT_EQ(sprite.HasAlpha(), c.blended);

        window->Clear(0, 0, 1);
        // With alpha 0.5 the green draws over blue as roughly 0.5 × 255: about 127 green and 128
        // blue, within a tolerance of 4.
        ASSERT_TRUE(sprite.Draw(10, 10, RenderStyleTransparent(0.5f)));
        // The image covers 10 to 73 on both axes when drawn at (10, 10), so (40, 40) lies well
        // inside it.
        const sprite_test::Pixel inside = window->Read(40, 40);
        if (c.blended)
            EXPECT_TRUE(Near(inside, 0, 127, 128, 4)) << inside;
        else
            EXPECT_TRUE(Near(inside, 0, 255, 0)) << inside << " the style's alpha must not matter";
        // The padded row of a 3-byte image is transparent, not black.
        if (c.blended)
        {
            // The 63 image rows cover y 10 to 72, so y 73 is the padding row and must show the
            // blue background.
            EXPECT_TRUE(Near(window->Read(40, 10 + 63), 0, 0, 255)) << window->Read(40, 73);
        }
    }
}

TEST_F(OpenGLSpriteDrawTest, StylesModulateOrDarken)
{
    BitmapImage image;
    ASSERT_TRUE(image.Create(16, 16, true, false));
    Fill(image, 255, 255, 255);
    OpenGLSprite sprite;
    ASSERT_TRUE(sprite.CreateFromBuffer(image, 0, 0));

    // A white sprite shows each style's effect directly, because multiplying white by a colour
    // gives that colour.
    const RenderStyleStandard standard;
    // The colour (1, 0.5, 0) times white gives (255, 127, 0), since 127.5 rounds down within the
    // tolerance.
    const RenderStyleColoured coloured(1.0f, 0.5f, 0.0f, 1.0f);
    // Half shadow gives (200, 100, 50) × 0.5 = (100, 50, 25), and full shadow gives black.
    const RenderStyleShadow halfShadow(0.5f);
    const RenderStyleShadow fullShadow(1.0f);
    const struct
    {
        const char* name;
        const IRenderStyle& style;
        int r, g, b;
    } cases[] = {
        // Beneath: (200, 100, 50).
        {"standard", standard, 255, 255, 255},
        {"coloured", coloured, 255, 127, 0},
        // A shadow multiplies what lies beneath by 1 - alpha and paints nothing.
        {"half shadow", halfShadow, 100, 50, 25},
        {"full shadow", fullShadow, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        window->Clear(0, 0, 0);
        // The 100 x 100 fill holds both probes, and the sprite only covers 20 to 35, so (50, 50)
        // checks that the surrounding fill stays unchanged.
        window->Fill(0, 0, 100, 100, 200 / 255.0f, 100 / 255.0f, 50 / 255.0f);
        ASSERT_TRUE(sprite.Draw(20, 20, c.style));
        EXPECT_TRUE(Near(window->Read(25, 25), c.r, c.g, c.b, 3)) << window->Read(25, 25);
        EXPECT_TRUE(Near(window->Read(50, 50), 200, 100, 50, 1)) << "outside the sprite nothing changes";
    }
}

// Drawn at (10, 10), image row 0 lands on y 10, rows 1 and 2 on y 11 and 12, and the padding on y
// 13.
TEST_F(OpenGLSpriteDrawTest, BottomUpImagesAreDrawnTheRightWayUp)
{
    // Top row red, the rest green; 6 x 3 gets a transparent margin, which must also go below when flipped.
    for (bool bottomUp : {false, true})
    {
        SCOPED_TRACE(bottomUp ? "bottom-up" : "top-down");
        BitmapImage image;
        ASSERT_TRUE(image.Create(6, 3, true, bottomUp));
        Fill(image, 0, 255, 0);
        for (int x = 0; x < 6; ++x)
            image.SetPixel(x, 0, 255, 0, 0, 255);
        OpenGLSprite sprite;
        ASSERT_TRUE(sprite.CreateFromBuffer(image, 0, 0));
        // IsFlipped mirrors the row order the image was created with, and the drawn result must be
        // the same either way.
        EXPECT_EQ(sprite.IsFlipped(), bottomUp);

        window->Clear(0, 0, 1);
        ASSERT_TRUE(sprite.Draw(10, 10, RenderStyleStandard()));
        EXPECT_TRUE(Near(window->Read(12, 10), 255, 0, 0, 40)) << window->Read(12, 10);
        EXPECT_TRUE(Near(window->Read(12, 12), 0, 255, 0, 40)) << window->Read(12, 12);
        EXPECT_TRUE(Near(window->Read(12, 13), 0, 0, 255, 40))
            << "padding lies below: " << window->Read(12, 13);

        window->Clear(0, 0, 1);
        // A rotated draw at angle 0 and scale 1 must match the plain Draw, including the flip
        // handling.
        ASSERT_TRUE(sprite.DrawHardwareRotated(10, 10, 0.0f, 1.0f, RenderStyleStandard()));
        EXPECT_TRUE(Near(window->Read(12, 10), 255, 0, 0, 40)) << window->Read(12, 10);
        EXPECT_TRUE(Near(window->Read(12, 12), 0, 255, 0, 40)) << window->Read(12, 12);
    }
}

TEST_F(OpenGLSpriteDrawTest, HardwareRotationTurnsClockwiseAboutTheHandleAndScales)
{
    // 32 x 16: left half red, right half green; handle in the middle.
    BitmapImage image;
    ASSERT_TRUE(image.Create(32, 16, true, false));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            image.SetPixel(x, y, x < 16 ? 255 : 0, x < 16 ? 0 : 255, 0, 255);
    OpenGLSprite sprite;
    ASSERT_TRUE(sprite.CreateFromBuffer(image, 16, 8));

    window->Clear(0, 0, 1);
    // Unrotated, the sprite spans x 84 to 115 and y 92 to 107. After the turn it spans x 92 to 107
    // and y 84 to 115, with red in y 84 to 99.
    ASSERT_TRUE(sprite.DrawHardwareRotated(100, 100, 90.0f, 1.0f, RenderStyleStandard()));
    // A quarter turn clockwise on a y-down screen puts the left (red) half on top.
    EXPECT_TRUE(Near(window->Read(100, 90), 255, 0, 0)) << window->Read(100, 90);
    EXPECT_TRUE(Near(window->Read(100, 110), 0, 255, 0)) << window->Read(100, 110);
    EXPECT_TRUE(Near(window->Read(115, 100), 0, 0, 255)) << "only 16 wide after the turn";

    window->Clear(0, 0, 1);
    // At scale 2 the sprite is 64 x 32 about the handle, covering x 68 to 131 and y 84 to 115, so
    // y 118 is background.
    ASSERT_TRUE(sprite.DrawHardwareRotated(100, 100, 0.0f, 2.0f, RenderStyleStandard()));
    EXPECT_TRUE(Near(window->Read(70, 100), 255, 0, 0)) << "scale 2 doubles the reach from the handle";
    EXPECT_TRUE(Near(window->Read(130, 100), 0, 255, 0));
    EXPECT_TRUE(Near(window->Read(100, 118), 0, 0, 255));
}

TEST_F(OpenGLSpriteDrawTest, EmptySpritesDrawNothingAndRecreationReplacesTheTexture)
{
    OpenGLSprite sprite;
    window->Clear(0, 0, 1);
    // A sprite with no texture still reports success from both draw calls, but leaves the blue
    // background untouched.
    EXPECT_TRUE(sprite.Draw(10, 10, RenderStyleStandard()));
    EXPECT_TRUE(sprite.DrawHardwareRotated(10, 10, 45.0f, 2.0f, RenderStyleStandard()));
    EXPECT_TRUE(Near(window->Read(10, 10), 0, 0, 255));

    BitmapImage image;
    ASSERT_TRUE(image.Create(8, 8, true, false));
    Fill(image, 1, 2, 3);
    ASSERT_TRUE(sprite.CreateFromBuffer(image, 0, 0));
    // The first texture name is kept so the test can check that recreating the sprite deletes it
    // instead of leaking it.
    const GLuint first = sprite.GetTextureName();
    ASSERT_TRUE(sprite.CreateFromBuffer(image, 0, 0));
    EXPECT_EQ(glIsTexture(first), GL_FALSE) << "the old texture is deleted";
    EXPECT_NE(glIsTexture(sprite.GetTextureName()), GL_FALSE);

    BitmapImage empty;
    LogCapture log;
    // A failed creation also drops the texture and size the sprite held before, leaving it empty
    // rather than still holding the 8 x 8 image.
    EXPECT_FALSE(sprite.CreateFromBuffer(empty, 0, 0));
    EXPECT_EQ(sprite.GetTextureName(), 0u);
    EXPECT_EQ(sprite.GetWidth(), 0);
}

TEST_F(OpenGLSpriteDrawTest, ImagesBeyondTheMaximumTextureSizeAreRefused)
{
    const std::int32_t maximum = OpenGLSprite::MaximumTextureSize();
    ASSERT_GT(maximum, 0);
    // The image is one texel wider than the driver allows, and the test is skipped when
    // BitmapImage cannot hold that width.
    if (maximum + 1 > BitmapImage::maximumDimension)
        GTEST_SKIP() << "the driver's limit " << maximum << " is beyond what an image may hold";
    BitmapImage image;
    ASSERT_TRUE(image.Create(maximum + 1, 1, true, false));
    image.Clear();
    OpenGLSprite sprite;
    LogCapture log;
    EXPECT_FALSE(sprite.CreateFromBuffer(image, 0, 0));
    // The refusal is reported with this exact log line, and no texture is created.
    EXPECT_EQ(log.Text(), "OpenGLSprite::CreateFromBuffer: Maximum Texture Size Exceeded");
    EXPECT_EQ(sprite.GetTextureName(), 0u);
}
} // namespace
} // namespace lumora
