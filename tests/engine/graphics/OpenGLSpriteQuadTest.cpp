// Sprites drawn as quads the size of their images: the picture read back from the framebuffer matches the
// one a texture padded to powers of two and a quad over the whole padding give, over a table of images,
// placements, rotations, scales, flips and render styles; and the texture-memory tally follows the
// textures really allocated.
#include "engine/graphics/OpenGLSprite.h"

#include "engine/graphics/OpenGLUtility.h"
#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/GLCheck.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/graphics/SpriteOutline.h"
#include "engine/graphics/SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace lumora
{
namespace
{
constexpr int kSize = sprite_test::GLTestWindow::kSize;
using sprite_test::Compare;
using sprite_test::Difference;
using sprite_test::PaintBackground;
using sprite_test::PaintedPixels;
using sprite_test::ReadWindow;

// Every pixel's colour differs from its neighbours' and the picture is opaque up to its edges, so a quad
// that cut a filtered edge short, or a texel taken from the wrong row, changes what is read back.
void MakePicture(BitmapImage& image, int width, int height, bool alpha, bool bottomUp)
{
    ASSERT_TRUE(image.Create(width, height, alpha, bottomUp));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int a = (x + y) % 5 == 0 ? 0 : 80 + (x * 37 + y * 11) % 176;
            image.SetPixel(x, y, static_cast<std::uint8_t>((x * 255) / width),
                           static_cast<std::uint8_t>((y * 255) / height),
                           static_cast<std::uint8_t>((x * 29 + y * 53) % 256), static_cast<std::uint8_t>(a));
        }
}

// The drawing every sprite had before quads were sized to their images: the whole image padded with
// transparent texels to powers of two and a quad over all of the padding.
class PaddedReference
{
public:
    explicit PaddedReference(const BitmapImage& image, int handleX, int handleY)
        : handleX(handleX), handleY(handleY), flipped(image.IsBottomUp())
    {
        const int width = image.GetWidth();
        const int height = image.GetHeight();
        textureWidth = OpenGLSprite::RoundUpToPowerOfTwo(width);
        textureHeight = OpenGLSprite::RoundUpToPowerOfTwo(height);
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        if (textureWidth == width && textureHeight == height)
        {
            hasAlpha = image.HasAlpha();
            const GLenum format = hasAlpha ? GL_RGBA : GL_RGB;
            glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE,
                         image.GetPixels());
            return;
        }
        hasAlpha = true;
        std::vector<std::uint8_t> padded(static_cast<std::size_t>(textureWidth) * textureHeight * 4, 0);
        const int firstRow = flipped ? textureHeight - height : 0;
        const int bytes = image.GetBytesPerPixel();
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
            {
                const std::uint8_t* from = image.GetMemoryRow(row) + x * bytes;
                std::uint8_t* to = &padded[(static_cast<std::size_t>(firstRow + row) * textureWidth + x) * 4];
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
                to[3] = bytes == 4 ? from[3] : 255;
            }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureWidth, textureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     padded.data());
    }
    ~PaddedReference() { glDeleteTextures(1, &name); }
    PaddedReference(const PaddedReference&) = delete;
    PaddedReference& operator=(const PaddedReference&) = delete;

    void Draw(float x, float y, const IRenderStyle& style) const
    {
        const float x0 = x - static_cast<float>(handleX);
        const float y0 = y - static_cast<float>(handleY);
        const float w = static_cast<float>(textureWidth);
        const float h = static_cast<float>(textureHeight);
        const float top = flipped ? h : 0.0f;
        const float bottom = flipped ? 0.0f : h;
        Apply(style);
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex3f(x0, y0 + top, 0.0f);
        glTexCoord2f(1.0f, 0.0f);
        glVertex3f(x0 + w, y0 + top, 0.0f);
        glTexCoord2f(1.0f, 1.0f);
        glVertex3f(x0 + w, y0 + bottom, 0.0f);
        glTexCoord2f(0.0f, 1.0f);
        glVertex3f(x0, y0 + bottom, 0.0f);
        glEnd();
        glDisable(GL_TEXTURE_2D);
    }

    void DrawRotated(float x, float y, float angle, float scale, const IRenderStyle& style) const
    {
        const float w = static_cast<float>(textureWidth);
        const float h = static_cast<float>(textureHeight);
        const float t0 = flipped ? 1.0f : 0.0f;
        const float t1 = flipped ? 0.0f : 1.0f;
        Apply(style);
        glPushMatrix();
        glTranslatef(x, y, 0.0f);
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
        if (scale != 1.0f)
            glScalef(scale, scale, 1.0f);
        glTranslatef(static_cast<float>(-handleX), static_cast<float>(-handleY), 0.0f);
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, t0);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glTexCoord2f(1.0f, t0);
        glVertex3f(w, 0.0f, 0.0f);
        glTexCoord2f(1.0f, t1);
        glVertex3f(w, h, 0.0f);
        glTexCoord2f(0.0f, t1);
        glVertex3f(0.0f, h, 0.0f);
        glEnd();
        glPopMatrix();
        glDisable(GL_TEXTURE_2D);
    }

private:
    void Apply(const IRenderStyle& style) const
    {
        if (hasAlpha)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        glBlendFunc(style.IsShadow() ? GL_ZERO : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4ub(style.GetRed(), style.GetGreen(), style.GetBlue(), style.GetAlpha());
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, name);
    }

    GLuint name = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    int handleX;
    int handleY;
    bool flipped;
    bool hasAlpha = false;
};

class OpenGLSpriteQuadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = sprite_test::GLTestWindow::Get();
        if (window == nullptr)
            GTEST_SKIP() << "no display";
    }
    void TearDown() override { OpenGLUtility::Get().SetPowerOfTwoTexturesOnly(false); }

    sprite_test::GLTestWindow* window = nullptr;
};

TEST_F(OpenGLSpriteQuadTest, TheDriverOffersTexturesOfAnySize)
{
    // The software renderer the tests run on does; without it the comparison below would only cover the
    // padded path.
    EXPECT_TRUE(NonPowerOfTwoTexturesAvailable());
}

TEST_F(OpenGLSpriteQuadTest, PictureMatchesThePaddedQuadsForEveryPlacementStyleAndFlip)
{
    const struct
    {
        const char* name;
        int width, height;
        bool alpha, bottomUp;
        int handleX, handleY;
    } pictures[] = {
        {"37 x 29", 37, 29, true, false, 18, 14},
        {"37 x 29 bottom-up", 37, 29, true, true, 18, 14},
        {"30 x 20 without alpha", 30, 20, false, false, 15, 10},
        {"30 x 20 without alpha, bottom-up", 30, 20, false, true, 15, 10},
        {"64 x 45, one side a power of two", 64, 45, true, false, 32, 22},
        {"13 x 32 bottom-up, handle outside", 13, 32, true, true, -3, 40},
        {"64 x 64, no padding", 64, 64, true, false, 32, 32},
        {"5 x 3", 5, 3, true, false, 2, 1},
    };
    const std::vector<sprite_test::NamedStyle>& styles = sprite_test::ComparedStyles();
    std::vector<sprite_test::Placement> placements = sprite_test::ComparedPlacements();
    placements.push_back({true, 128.0f, 128.0f, 180.0f, 6.0f});
    PaintBackground(*window);
    const std::vector<std::uint8_t> background = ReadWindow();

    Difference worst;
    for (bool padded : {false, true})
        for (const auto& picture : pictures)
        {
            SCOPED_TRACE(testing::Message() << picture.name << (padded ? ", padded texture" : ""));
            OpenGLUtility::Get().SetPowerOfTwoTexturesOnly(padded);
            BitmapImage image;
            MakePicture(image, picture.width, picture.height, picture.alpha, picture.bottomUp);
            OpenGLSprite sprite;
            ASSERT_TRUE(sprite.CreateFromBuffer(image, picture.handleX, picture.handleY));
            const PaddedReference reference(image, picture.handleX, picture.handleY);
            for (const auto& style : styles)
                for (const auto& at : placements)
                {
                    SCOPED_TRACE(testing::Message()
                                 << style.name << " at (" << at.x << ", " << at.y << ")"
                                 << (at.rotated ? " rotated " : " ") << at.angle << " x" << at.scale);
                    PaintBackground(*window);
                    ASSERT_TRUE(sprite_test::DrawAt(sprite, at, style.style));
                    const std::vector<std::uint8_t> drawn = ReadWindow();

                    PaintBackground(*window);
                    if (at.rotated)
                        reference.DrawRotated(at.x, at.y, at.angle, at.scale, style.style);
                    else
                        reference.Draw(at.x, at.y, style.style);
                    const std::vector<std::uint8_t> expected = ReadWindow();

                    ASSERT_GT(PaintedPixels(expected, background), 0) << "the case draws nothing";
                    const Difference difference = Compare(drawn, expected, background);
                    // Rounding in the filter's weights moves a colour by one level here and there, and by
                    // two on a few pixels of a magnified picture; a pixel whose centre
                    // lies on the outline may be drawn by one quad and not the other.
                    EXPECT_LE(difference.largestInside, 2) << difference.pixels << " pixels differ";
                    EXPECT_LE(difference.insideAboveOne, 8);
                    EXPECT_LE(difference.outlineAboveOne, 2);
                    worst.pixels = std::max(worst.pixels, difference.pixels);
                    worst.largestInside = std::max(worst.largestInside, difference.largestInside);
                    worst.insideAboveOne = std::max(worst.insideAboveOne, difference.insideAboveOne);
                    worst.outlineAboveOne = std::max(worst.outlineAboveOne, difference.outlineAboveOne);
                }
        }
    RecordProperty("most_differing_pixels", worst.pixels);
    RecordProperty("largest_difference_inside", worst.largestInside);
    RecordProperty("most_pixels_inside_above_one_level", worst.insideAboveOne);
    RecordProperty("most_outline_pixels_above_one_level", worst.outlineAboveOne);
}

TEST_F(OpenGLSpriteQuadTest, QuadsAndTexturesAreSizedToTheImage)
{
    const struct
    {
        int width, height;
        bool alpha;
        int quadWidth, quadHeight;
        int paddedWidth, paddedHeight;
        bool blended;
    } cases[] = {
        // A 310 x 312 frame of the largest ship: a 512 x 512 texture once, now little more than the image.
        {312, 312, true, 313, 313, 512, 512, true}, {100, 50, true, 101, 51, 128, 64, true},
        {64, 45, true, 64, 46, 64, 64, true},       {64, 64, false, 64, 64, 64, 64, false},
        {30, 20, false, 31, 21, 32, 32, true},      {1, 1, true, 1, 1, 1, 1, true},
    };
    for (bool padded : {false, true})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (padded ? ", padded" : ""));
            OpenGLUtility::Get().SetPowerOfTwoTexturesOnly(padded);
            BitmapImage image;
            MakePicture(image, c.width, c.height, c.alpha, false);
            OpenGLSprite sprite;
            const long long before = GetTextureMemory();
            ASSERT_TRUE(sprite.CreateFromBuffer(image, 0, 0));
            EXPECT_EQ(sprite.GetWidth(), c.width);
            EXPECT_EQ(sprite.GetHeight(), c.height);
            EXPECT_EQ(sprite.GetQuadWidth(), c.quadWidth);
            EXPECT_EQ(sprite.GetQuadHeight(), c.quadHeight);
            EXPECT_EQ(sprite.HasAlpha(), c.blended);
            const int textureWidth = padded ? c.paddedWidth : c.quadWidth;
            const int textureHeight = padded ? c.paddedHeight : c.quadHeight;
            EXPECT_EQ(sprite.GetTextureWidth(), textureWidth);
            EXPECT_EQ(sprite.GetTextureHeight(), textureHeight);
            // What the driver holds is what the tally counts.
            glBindTexture(GL_TEXTURE_2D, sprite.GetTextureName());
            GLint heldWidth = 0;
            GLint heldHeight = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &heldWidth);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &heldHeight);
            EXPECT_EQ(heldWidth, textureWidth);
            EXPECT_EQ(heldHeight, textureHeight);
            EXPECT_EQ(GetTextureMemory() - before, 4LL * textureWidth * textureHeight);
            sprite.Release();
            EXPECT_EQ(GetTextureMemory(), before) << "a deleted texture leaves the tally";
        }
}

TEST_F(OpenGLSpriteQuadTest, TheMarginAroundAPictureIsTransparent)
{
    // A 6 x 3 opaque red picture: the column right of it and the row below it fade to the background in
    // half a pixel, the pixel beyond them is the background.
    BitmapImage image;
    ASSERT_TRUE(image.Create(6, 3, true, false));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            image.SetPixel(x, y, 255, 0, 0, 255);
    OpenGLSprite sprite;
    ASSERT_TRUE(sprite.CreateFromBuffer(image, 0, 0));
    window->Clear(0, 0, 1);
    ASSERT_TRUE(sprite.DrawHardwareRotated(10.0f, 10.0f, 0.0f, 4.0f, RenderStyleStandard()));
    // At scale 4 the picture reaches x = 34; the filtered edge half a texel (2 pixels) beyond.
    EXPECT_TRUE(sprite_test::Near(window->Read(20, 12), 255, 0, 0)) << window->Read(20, 12);
    const sprite_test::Pixel edge = window->Read(34, 12);
    EXPECT_GT(edge.r, 0) << "the filtered edge is drawn, not cut off: " << edge;
    EXPECT_GT(edge.b, 0) << edge;
    EXPECT_TRUE(sprite_test::Near(window->Read(37, 12), 0, 0, 255)) << window->Read(37, 12);
    EXPECT_TRUE(sprite_test::Near(window->Read(20, 25), 0, 0, 255)) << window->Read(20, 25);
}

// How a sprite was drawn before sprites were batched: its own state changes, and for a rotated sprite the
// model-view matrix, for every draw.
void DrawAlone(const OpenGLSprite& sprite, bool rotated, float x, float y, float angle, float scale,
               const IRenderStyle& style)
{
    const float w = static_cast<float>(sprite.GetQuadWidth());
    const float h = static_cast<float>(sprite.GetQuadHeight());
    const bool flipped = sprite.IsFlipped();
    const float s1 = w / static_cast<float>(sprite.GetTextureWidth());
    const float rows = h / static_cast<float>(sprite.GetTextureHeight());
    const float t0 = flipped ? 1.0f - rows : 0.0f;
    const float t1 = flipped ? 1.0f : rows;
    if (sprite.HasAlpha())
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBlendFunc(style.IsShadow() ? GL_ZERO : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(style.GetRed(), style.GetGreen(), style.GetBlue(), style.GetAlpha());
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, sprite.GetTextureName());
    if (rotated)
    {
        const float top = flipped ? t1 : t0;
        const float bottom = flipped ? t0 : t1;
        glPushMatrix();
        glTranslatef(x, y, 0.0f);
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
        if (scale != 1.0f)
            glScalef(scale, scale, 1.0f);
        glTranslatef(static_cast<float>(-sprite.GetHandleX()), static_cast<float>(-sprite.GetHandleY()),
                     0.0f);
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, top);
        glVertex3f(0.0f, 0.0f, 0.0f);
        glTexCoord2f(s1, top);
        glVertex3f(w, 0.0f, 0.0f);
        glTexCoord2f(s1, bottom);
        glVertex3f(w, h, 0.0f);
        glTexCoord2f(0.0f, bottom);
        glVertex3f(0.0f, h, 0.0f);
        glEnd();
        glPopMatrix();
    }
    else
    {
        const float x0 = x - static_cast<float>(sprite.GetHandleX());
        const float y0 = y - static_cast<float>(sprite.GetHandleY());
        const float top = flipped ? h : 0.0f;
        const float bottom = flipped ? 0.0f : h;
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, t0);
        glVertex3f(x0, y0 + top, 0.0f);
        glTexCoord2f(s1, t0);
        glVertex3f(x0 + w, y0 + top, 0.0f);
        glTexCoord2f(s1, t1);
        glVertex3f(x0 + w, y0 + bottom, 0.0f);
        glTexCoord2f(0.0f, t1);
        glVertex3f(x0, y0 + bottom, 0.0f);
        glEnd();
    }
    glDisable(GL_TEXTURE_2D);
}

struct SceneDraw
{
    int sprite;
    bool rotated;
    float x, y, angle, scale;
    int style;
};

// A scene of many overlapping sprites, placed by a fixed sequence so that every run is the same.
std::vector<SceneDraw> Scatter(int count, const std::vector<int>& sprites, const std::vector<int>& styles,
                               bool rotated, bool turned, float smallestScale = 0.5f)
{
    std::vector<SceneDraw> draws;
    unsigned int seed = 12345;
    auto next = [&seed](int range)
    {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned int>(range));
    };
    for (int i = 0; i < count; ++i)
    {
        SceneDraw draw;
        draw.sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
        draw.style = styles[static_cast<std::size_t>(i) % styles.size()];
        draw.rotated = rotated;
        draw.x = 30.0f + static_cast<float>(next(1960)) / 10.0f;
        draw.y = 30.0f + static_cast<float>(next(1960)) / 10.0f;
        draw.angle = turned ? static_cast<float>(next(3600)) / 10.0f : 0.0f;
        draw.scale = rotated ? smallestScale * (1.0f + static_cast<float>(next(100)) / 100.0f) : 1.0f;
        draws.push_back(draw);
    }
    return draws;
}

TEST_F(OpenGLSpriteQuadTest, RunsOfSpritesDrawnInOneCallShowWhatOneDrawPerSpriteShowed)
{
    const struct
    {
        int width, height;
        bool alpha, bottomUp;
        int handleX, handleY;
    } pictures[] = {
        {37, 29, true, false, 18, 14}, // 0: blended
        {13, 32, true, true, 6, 16},   // 1: blended, bottom-up
        {32, 16, false, false, 16, 8}, // 2: opaque (blending off)
    };
    const RenderStyleStandard standard;
    const RenderStyleColoured coloured(0.8f, 0.5f, 1.0f, 0.6f);
    const RenderStyleTransparent faint(0.2f);
    const RenderStyleTransparent half(0.5f);
    const RenderStyleTransparent strong(0.9f);
    const RenderStyleShadow shadow(0.5f);
    const IRenderStyle* styles[] = {&standard, &coloured, &faint, &half, &strong, &shadow};
    const struct
    {
        const char* name;
        std::vector<SceneDraw> draws;
        // The drawing calls the scene takes: one per run of one texture and blending.
        std::uint64_t calls;
        // Sprites placed without rotation or scale land on the same corners as before, so the picture is the
        // same to the bit; turned or scaled ones are placed by the processor instead of the matrix.
        bool exact;
    } scenes[] = {
        {"a starfield: one picture at many scales and alphas", Scatter(60, {0}, {2, 3, 4}, true, false), 1,
         false},
        {"one picture, unrotated, colours changing", Scatter(40, {0}, {0, 1, 2, 3, 4}, false, false), 1,
         true},
        {"one picture turned every way", Scatter(40, {1}, {0, 3}, true, true), 1, false},
        {"shadows between painted sprites end each run", Scatter(30, {0}, {0, 5, 3, 5, 1}, false, false), 25,
         true},
        {"three pictures in turn", Scatter(30, {0, 1, 2}, {0, 3}, true, true), 30, false},
        {"opaque and blended pictures in turn", Scatter(20, {2, 2, 0}, {1}, false, false), 13, true},
        {"quarter and half turns at six times",
         {{0, true, 128.0f, 128.0f, 90.0f, 6.0f, 0},
          {0, true, 128.0f, 128.0f, 180.0f, 6.0f, 3},
          {0, true, 100.0f, 120.0f, 270.0f, 6.0f, 1}},
         1,
         false},
        {"nebulae: pictures at six to ten times, turned every way, colours changing",
         Scatter(12, {1, 1, 0}, {1, 2, 4}, true, true, 6.0f), 8, false},
    };

    std::vector<std::unique_ptr<OpenGLSprite>> sprites;
    for (const auto& picture : pictures)
    {
        BitmapImage image;
        MakePicture(image, picture.width, picture.height, picture.alpha, picture.bottomUp);
        sprites.push_back(std::make_unique<OpenGLSprite>());
        ASSERT_TRUE(sprites.back()->CreateFromBuffer(image, picture.handleX, picture.handleY));
    }
    PaintBackground(*window);
    const std::vector<std::uint8_t> background = ReadWindow();
    for (const auto& scene : scenes)
    {
        SCOPED_TRACE(scene.name);
        PaintBackground(*window);
        const std::uint64_t callsBefore = SpriteBatch::Get().GetDrawCalls();
        for (const SceneDraw& draw : scene.draws)
        {
            OpenGLSprite& sprite = *sprites[static_cast<std::size_t>(draw.sprite)];
            if (draw.rotated)
                ASSERT_TRUE(
                    sprite.DrawHardwareRotated(draw.x, draw.y, draw.angle, draw.scale, *styles[draw.style]));
            else
                ASSERT_TRUE(sprite.Draw(draw.x, draw.y, *styles[draw.style]));
        }
        const std::vector<std::uint8_t> drawn = ReadWindow();
        EXPECT_EQ(SpriteBatch::Get().GetDrawCalls() - callsBefore, scene.calls);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        PaintBackground(*window);
        for (const SceneDraw& draw : scene.draws)
            DrawAlone(*sprites[static_cast<std::size_t>(draw.sprite)], draw.rotated, draw.x, draw.y,
                      draw.angle, draw.scale, *styles[draw.style]);
        const std::vector<std::uint8_t> expected = ReadWindow();

        ASSERT_GT(PaintedPixels(expected, background), 0) << "the scene draws nothing";
        int differing = 0;
        int aboveOne = 0;
        int largest = 0;
        for (std::size_t i = 0; i < drawn.size(); i += 4)
        {
            int difference = 0;
            for (std::size_t c = 0; c < 3; ++c)
                difference = std::max(difference, std::abs(drawn[i + c] - expected[i + c]));
            differing += difference > 0 ? 1 : 0;
            aboveOne += difference > 1 ? 1 : 0;
            largest = std::max(largest, difference);
        }
        RecordProperty(std::string("differing_pixels_") + std::to_string(&scene - scenes), differing);
        RecordProperty(std::string("pixels_above_one_level_") + std::to_string(&scene - scenes), aboveOne);
        if (scene.exact)
        {
            EXPECT_EQ(differing, 0);
        }
        else
        {
            // The renderer multiplies the projection into the corners the processor placed instead of into
            // the matrix first, so a corner may land an ulp away: a filtered colour moves by one level here
            // and there, hundreds of pixels at quarter turns magnified six times, two of them by two levels.
            EXPECT_LE(largest, 2) << differing << " pixels differ";
            EXPECT_LE(aboveOne, 4) << differing << " pixels differ";
        }
    }
}

TEST_F(OpenGLSpriteQuadTest, AQueuedSpriteIsDrawnBeforeItsTextureGoes)
{
    // The driver hands a deleted texture's name to the next texture made, so a quad still queued when its
    // texture went would show the next picture instead, or nothing.
    auto solid = [](BitmapImage& image, std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        ASSERT_TRUE(image.Create(8, 8, true, false));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.SetPixel(x, y, r, g, b, 255);
    };
    BitmapImage red;
    BitmapImage green;
    solid(red, 255, 0, 0);
    solid(green, 0, 255, 0);
    window->Clear(0, 0, 1);
    OpenGLSprite first;
    ASSERT_TRUE(first.CreateFromBuffer(red, 0, 0));
    ASSERT_TRUE(first.Draw(20.0f, 20.0f, RenderStyleStandard()));
    // Made again from another picture: the old texture is deleted, and a new one made, likely its name.
    ASSERT_TRUE(first.CreateFromBuffer(green, 0, 0));
    ASSERT_TRUE(first.Draw(60.0f, 20.0f, RenderStyleStandard()));
    {
        OpenGLSprite second;
        ASSERT_TRUE(second.CreateFromBuffer(red, 0, 0));
        ASSERT_TRUE(second.DrawHardwareRotated(100.0f, 20.0f, 0.0f, 1.0f, RenderStyleStandard()));
    }
    EXPECT_EQ(SpriteBatch::Get().Pending(), 0u) << "the sprite going drew its queued quad";
    EXPECT_TRUE(sprite_test::Near(window->Read(23, 23), 255, 0, 0)) << window->Read(23, 23);
    EXPECT_TRUE(sprite_test::Near(window->Read(63, 23), 0, 255, 0)) << window->Read(63, 23);
    EXPECT_TRUE(sprite_test::Near(window->Read(103, 23), 255, 0, 0)) << window->Read(103, 23);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OpenGLSpriteQuadTest, SpritesDrawnAsTheirOutlineShowWhatTheirWholeQuadShowed)
{
    // Pictures with transparent corners, as the nebulae, explosions and rocks are: a soft disc, a ring, a
    // streak along the diagonal; alpha falls to nothing before the edge or stops there sharply.
    auto disc = [](BitmapImage& image, int width, int height, bool bottomUp, float radius, bool ring)
    {
        ASSERT_TRUE(image.Create(width, height, true, bottomUp));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const float d = std::hypot(x + 0.5f - width / 2.0f, y + 0.5f - height / 2.0f);
                int a = d >= radius ? 0 : static_cast<int>(255 * (1.0f - d / radius)) + 1;
                if (ring && d < radius * 0.6f)
                    a = 0;
                image.SetPixel(x, y, static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(255 - y * 8),
                               static_cast<std::uint8_t>((x * y) % 256),
                               static_cast<std::uint8_t>(std::min(a, 255)));
            }
    };
    std::vector<std::unique_ptr<OpenGLSprite>> sprites;
    auto add = [&sprites](const BitmapImage& image, int handleX, int handleY)
    {
        sprites.push_back(std::make_unique<OpenGLSprite>());
        return sprites.back()->CreateFromBuffer(image, handleX, handleY);
    };
    BitmapImage image;
    disc(image, 30, 28, false, 15.5f, false);
    ASSERT_TRUE(add(image, 15, 14));
    disc(image, 30, 28, true, 13.0f, false);
    ASSERT_TRUE(add(image, 15, 14));
    disc(image, 32, 32, false, 16.0f, true);
    ASSERT_TRUE(add(image, 16, 16));
    ASSERT_TRUE(image.Create(24, 24, true, false));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            image.SetPixel(x, y, 250, static_cast<std::uint8_t>(x * 10), 40,
                           static_cast<std::uint8_t>(std::abs(x - y) < 3 ? 255 : 0));
    ASSERT_TRUE(add(image, 4, 20));

    const RenderStyleStandard standard;
    const RenderStyleColoured coloured(0.25f, 0.5f, 1.0f, 0.5f);
    const RenderStyleTransparent faint(0.2f);
    const RenderStyleShadow shadow(0.5f);
    const IRenderStyle* styles[] = {&standard, &coloured, &faint, &shadow};
    const struct
    {
        const char* name;
        std::vector<SceneDraw> draws;
        bool alongTheAxes;
    } scenes[] = {
        {"unrotated, colours changing", Scatter(30, {0, 1, 2, 3}, {0, 1, 2, 3}, false, false), true},
        {"scaled, not turned", Scatter(30, {0, 1, 2, 3}, {0, 3}, true, false, 1.0f), true},
        {"turned every way at one to two times", Scatter(30, {0, 1, 2, 3}, {0, 1, 2}, true, true, 1.0f),
         false},
        {"nebulae: six to twelve times, turned every way", Scatter(10, {0, 1, 2}, {1, 2}, true, true, 6.0f),
         false},
        {"quarter and half turns at six times",
         {{0, true, 128.0f, 128.0f, 90.0f, 6.0f, 0},
          {1, true, 128.0f, 128.0f, 180.0f, 6.0f, 1},
          {3, true, 100.0f, 120.0f, 270.0f, 6.0f, 3}},
         false},
    };
    sprite_test::OutlineThreshold keep;
    PaintBackground(*window);
    const std::vector<std::uint8_t> background = ReadWindow();
    auto draw = [&](const std::vector<SceneDraw>& draws, float threshold)
    {
        SpriteOutline::MinimumSavedArea() = threshold;
        PaintBackground(*window);
        for (const SceneDraw& d : draws)
        {
            OpenGLSprite& sprite = *sprites[static_cast<std::size_t>(d.sprite)];
            if (d.rotated)
                sprite.DrawHardwareRotated(d.x, d.y, d.angle, d.scale, *styles[d.style]);
            else
                sprite.Draw(d.x, d.y, *styles[d.style]);
        }
        return ReadWindow();
    };
    for (const auto& scene : scenes)
    {
        SCOPED_TRACE(scene.name);
        const std::vector<std::uint8_t> whole = draw(scene.draws, 1e30f);
        const std::uint64_t callsBefore = SpriteBatch::Get().GetDrawCalls();
        const std::vector<std::uint8_t> outlined = draw(scene.draws, 0.0f);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_GE(SpriteBatch::Get().GetDrawCalls() - callsBefore, 1u);
        ASSERT_GT(PaintedPixels(whole, background), 0) << "the scene draws nothing";
        const Difference difference = Compare(outlined, whole, background);
        RecordProperty(std::string("outline_differing_pixels_") + std::to_string(&scene - scenes),
                       difference.pixels);
        // A quad along the axes is drawn whole, so those scenes are the same to the bit. A turned one is
        // drawn as triangles either way, and the polygon's interpolate the texture coordinates from other
        // corners: a filtered colour moves by one level here and there (3 and 7 pixels in the turned scenes
        // here, 284 in the quarter and half turns at six times), never more.
        if (scene.alongTheAxes)
        {
            EXPECT_EQ(difference.pixels, 0);
        }
        EXPECT_LE(difference.largestInside, 1) << difference.pixels << " pixels differ";
        EXPECT_EQ(difference.outlineAboveOne, 0) << difference.pixels << " pixels differ";
    }
}

} // namespace
} // namespace lumora
