// Sprite sets whose frames share one texture: the picture read back matches a texture per frame over a table
// of frames, placements, rotations, scales and render styles; a run of different frames is one drawing call;
// the tally counts the atlas once; sets beyond its limit and truncated files keep what they had.
#include "engine/graphics/SpriteAtlas.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/GLCheck.h"
#include "engine/graphics/OpenGLSpriteSet.h"
#include "engine/graphics/OpenGLSpriteSetLoader.h"
#include "engine/graphics/OpenGLUtility.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/graphics/SpriteOutline.h"
#include "engine/graphics/SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace lumora
{
namespace
{
using sprite_test::Compare;
using sprite_test::Difference;
using sprite_test::LogCapture;
using sprite_test::PaintBackground;
using sprite_test::PaintedPixels;
using sprite_test::ReadWindow;
using sprite_test::SpriteFileBuilder;

struct FrameSpec
{
    std::int32_t width, height;
    std::int32_t handleX, handleY;
};

// Widths are multiples of 4, as the file stores them, so every picture is opaque up to all four edges. Sides
// that are powers of two and sides that are not, a one-row frame and a handle outside the picture.
const FrameSpec kFrames[] = {
    {16, 16, 8, 8}, {12, 13, 6, 6}, {36, 29, 18, 14}, {8, 1, 4, 0},
    {20, 8, 10, 4}, {4, 5, 2, 2},   {32, 45, -3, 50},
};
// Seven frames, counted from the table itself so that adding a row needs no other change.
constexpr int kFrameCount = static_cast<int>(sizeof(kFrames) / sizeof(kFrames[0]));

// Every pixel's colour differs from its neighbours' and from the other frames', and its alpha is never 0 on
// the edge: a neighbour's texel read by the filter, or an edge cut short, changes what is read back.
void AddFrame(SpriteFileBuilder& file, const FrameSpec& frame, int number)
{
    file.Shape(frame.width, frame.height, frame.handleX, frame.handleY);
    for (int y = 0; y < frame.height; ++y)
    {
        for (int x = 0; x < frame.width; ++x)
        {
            const bool edge = x == 0 || y == 0 || x == frame.width - 1 || y == frame.height - 1;
            // Only interior pixels with (x + y + number) % 7 == 3 are fully transparent. Every
            // other pixel gets an alpha from 80 to 255. For frame 0 at (1, 2), 3 % 7 is 3, so that
            // pixel has alpha 0.
            const int alpha =
                !edge && (x + y + number) % 7 == 3 ? 0 : 80 + (x * 37 + y * 11 + number * 53) % 176;
            // Red ramps across the frame and green down it. Blue mixes x, y and the frame number,
            // so two frames differ even at the same place.
            file.Run(0, 1, static_cast<std::uint8_t>((x * 255) / frame.width),
                     static_cast<std::uint8_t>((y * 255) / frame.height),
                     static_cast<std::uint8_t>((x * 29 + y * 53 + number * 71) % 256),
                     static_cast<std::uint8_t>(alpha));
        }
        // Ends each row of the picture after its pixels have been written one Run at a time.
        file.EndRow();
    }
}

// The same shapes, each made into a texture of its own as every frame was before sets had atlases.
class TexturePerFrameSink : public ISpriteSetShapeSink
{
public:
    // Makes one empty sprite per declared shape, so that AddShape can index straight into the
    // vector. It accepts any count.
    bool BeginShapes(std::int32_t count) override
    {
        sprites.clear();
        for (std::int32_t i = 0; i < count; ++i)
            sprites.push_back(std::make_unique<OpenGLSprite>());
        return true;
    }
    bool AddShape(std::int32_t index, const BitmapImage& image, const SpriteSetShapeHeader& shape) override
    {
        OpenGLSprite& sprite = *sprites[static_cast<std::size_t>(index)];
        // Gives each shape its own texture with the shape's handle. A false return stops the load.
        if (!sprite.CreateFromBuffer(image, shape.handle_x, shape.handle_y))
            return false;
        // Gives the sprite the width from the shape header, which can be narrower than the stored
        // picture.
        sprite.SetWidth(shape.width);
        return true;
    }

    std::vector<std::unique_ptr<OpenGLSprite>> sprites;
};

class SpriteAtlasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = sprite_test::GLTestWindow::Get();
        if (window == nullptr)
            GTEST_SKIP() << "no display";
    }
    // The power-of-two setting belongs to a process-wide object, so it is cleared after each test
    // to keep it from reaching later tests.
    void TearDown() override { OpenGLUtility::Get().SetPowerOfTwoTexturesOnly(false); }

    std::string WriteFrames()
    {
        SpriteFileBuilder file;
        file.Header(kFrameCount);
        for (int i = 0; i < kFrameCount; ++i)
            AddFrame(file, kFrames[i], i);
        const std::string path = folder.File("frames.spr");
        sprite_test::WriteFile(path, file.bytes);
        return path;
    }

    static void LoadTexturePerFrame(const std::string& path, TexturePerFrameSink& sink)
    {
        std::ifstream in(path, std::ios::binary);
        OpenGLSpriteSetLoader loader;
        // Reads the same file through the sink, so the frames bypass the set's atlas and each gets
        // a texture of its own.
        ASSERT_TRUE(loader.Read(in, path, OpenGLSprite::MaximumTextureSize(), sink));
        ASSERT_EQ(sink.sprites.size(), static_cast<std::size_t>(kFrameCount));
    }

    // Every frame of the set in its atlas.
    static void ExpectOneAtlas(const OpenGLSpriteSet& set)
    {
        // A texture name of 0 would mean the set built no atlas.
        ASSERT_NE(set.GetAtlas().GetTextureName(), 0u);
        for (unsigned int i = 0; i < set.GetSpriteCount(); ++i)
        {
            const OpenGLSprite* sprite = set.GetOpenGLSprite(i);
            EXPECT_EQ(sprite->GetTextureName(), set.GetAtlas().GetTextureName()) << "frame " << i;
            // Every frame shares the atlas texture, so no frame owns it. The set deletes it, as
            // the tally test checks.
            EXPECT_FALSE(sprite->OwnsTexture()) << "frame " << i;
            // Each frame reports the whole atlas as its texture size, not its own part of it.
            EXPECT_EQ(sprite->GetTextureWidth(), set.GetAtlas().GetWidth());
            EXPECT_EQ(sprite->GetTextureHeight(), set.GetAtlas().GetHeight());
        }
    }

    sprite_test::GLTestWindow* window = nullptr;
    sprite_test::TempFolder folder;
};

TEST_F(SpriteAtlasTest, PictureMatchesATexturePerFrameForEveryPlacementStyleAndFrame)
{
    const std::vector<sprite_test::NamedStyle>& styles = sprite_test::ComparedStyles();
    std::vector<sprite_test::Placement> placements = sprite_test::ComparedPlacements();
    // Two extra rotated placements for this test only; the shared list is copied so other tests
    // keep theirs.
    placements.push_back({true, 128.0f, 128.0f, 180.0f, 5.0f});
    placements.push_back({true, 127.6f, 128.2f, 301.0f, 0.8f});
    const std::string path = WriteFrames();
    PaintBackground(*window);
    // Read once, this background lets PaintedPixels and Compare tell drawn pixels from untouched
    // ones.
    const std::vector<std::uint8_t> background = ReadWindow();

    Difference worst;
    int cases = 0;
    int identical = 0;
    int differing = 0;
    for (bool padded : {false, true})
    {
        SCOPED_TRACE(padded ? "padded to powers of two" : "any size");
        // Set before LoadFromFile, because the setting is read while the atlas is being sized.
        OpenGLUtility::Get().SetPowerOfTwoTexturesOnly(padded);
        OpenGLSpriteSet set;
        ASSERT_TRUE(set.LoadFromFile(path));
        ASSERT_EQ(set.GetSpriteCount(), static_cast<unsigned int>(kFrameCount));
        ExpectOneAtlas(set);
        if (padded)
        {
            EXPECT_TRUE(OpenGLSprite::IsPowerOfTwo(set.GetAtlas().GetWidth())) << set.GetAtlas().GetWidth();
            EXPECT_TRUE(OpenGLSprite::IsPowerOfTwo(set.GetAtlas().GetHeight())) << set.GetAtlas().GetHeight();
        }
        TexturePerFrameSink reference;
        // Loaded again on each pass, after the setting has changed, so the reference follows the
        // same setting as the set.
        LoadTexturePerFrame(path, reference);
        for (int f = 0; f < kFrameCount; ++f)
        {
            OpenGLSprite& fromAtlas = *set.GetOpenGLSprite(static_cast<unsigned int>(f));
            OpenGLSprite& alone = *reference.sprites[static_cast<std::size_t>(f)];
            // Quad sizes and alpha must agree first, so any later difference can come only from
            // where the texels are read.
            ASSERT_EQ(fromAtlas.GetQuadWidth(), alone.GetQuadWidth());
            ASSERT_EQ(fromAtlas.GetQuadHeight(), alone.GetQuadHeight());
            ASSERT_EQ(fromAtlas.HasAlpha(), alone.HasAlpha());
            for (const auto& style : styles)
                for (const auto& at : placements)
                {
                    SCOPED_TRACE(testing::Message()
                                 << kFrames[f].width << " x " << kFrames[f].height << ", " << style.name
                                 << " at (" << at.x << ", " << at.y << ")" << (at.rotated ? " rotated " : " ")
                                 << at.angle << " x" << at.scale);
                    // Repaints before every draw, so each read-back holds this one sprite over the
                    // same background.
                    auto draw = [&](OpenGLSprite& sprite)
                    {
                        PaintBackground(*window);
                        EXPECT_TRUE(sprite_test::DrawAt(sprite, at, style.style));
                        return ReadWindow();
                    };
                    const std::vector<std::uint8_t> drawn = draw(fromAtlas);
                    const std::vector<std::uint8_t> expected = draw(alone);
                    // Guards against a placement that lands off the window, which would make the
                    // comparison pass without testing anything.
                    ASSERT_GT(PaintedPixels(expected, background), 0) << "the case draws nothing";
                    const Difference difference = Compare(drawn, expected, background);
                    // The atlas's texture coordinates are other fractions of another width, so the filter's
                    // weights may round the other way: one level, here and there, never more, and never a
                    // neighbour's colour.
                    EXPECT_LE(difference.largestInside, 1) << difference.pixels << " pixels differ";
                    EXPECT_LE(difference.largestOutline, 1) << difference.pixels << " pixels differ";
                    // These totals are only recorded as properties; no expectation depends on
                    // them.
                    ++cases;
                    identical += difference.pixels == 0 ? 1 : 0;
                    differing += difference.pixels;
                    worst.pixels = std::max(worst.pixels, difference.pixels);
                    worst.largestInside = std::max(worst.largestInside, difference.largestInside);
                    worst.largestOutline = std::max(worst.largestOutline, difference.largestOutline);
                }
        }
    }
    RecordProperty("cases", cases);
    RecordProperty("identical_cases", identical);
    RecordProperty("differing_pixels_in_all_cases", differing);
    RecordProperty("most_differing_pixels", worst.pixels);
    RecordProperty("largest_difference_inside", worst.largestInside);
    RecordProperty("largest_difference_on_the_outline", worst.largestOutline);
}

TEST_F(SpriteAtlasTest, ARunOfDifferentFramesIsOneDrawingCall)
{
    const std::string path = WriteFrames();
    OpenGLSpriteSet set;
    ASSERT_TRUE(set.LoadFromFile(path));
    ExpectOneAtlas(set);
    TexturePerFrameSink reference;
    LoadTexturePerFrame(path, reference);
    const RenderStyleStandard standard;
    const RenderStyleColoured coloured(0.8f, 0.5f, 1.0f, 0.6f);
    const RenderStyleTransparent half(0.5f);
    const IRenderStyle* styles[] = {&standard, &coloured, &half};
    PaintBackground(*window);
    const std::vector<std::uint8_t> background = ReadWindow();

    // Shrapnel and fireballs: consecutive pieces show different frames, turned and scaled, overlapping.
    auto scene = [&](auto spriteOf)
    {
        PaintBackground(*window);
        // The seed is reset on every call, so both scenes get the same positions, angles and
        // scales.
        unsigned int seed = 4321;
        auto next = [&seed](int range)
        {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % static_cast<unsigned int>(range));
        };
        for (int i = 0; i < 60; ++i)
        {
            // i % 7 means consecutive pieces always show different frames. Styles cycle every
            // third piece, and every fourth piece is drawn unrotated.
            OpenGLSprite& sprite = spriteOf(i % kFrameCount);
            // next(1960) / 10 ranges from 0 to 195.9, so x and y fall between 30 and 225.9.
            const float x = 30.0f + static_cast<float>(next(1960)) / 10.0f;
            const float y = 30.0f + static_cast<float>(next(1960)) / 10.0f;
            const IRenderStyle& style = *styles[i % 3];
            if (i % 4 == 0)
                EXPECT_TRUE(sprite.Draw(x, y, style));
            else
                EXPECT_TRUE(sprite.DrawHardwareRotated(x, y, static_cast<float>(next(3600)) / 10.0f,
                                                       0.5f + static_cast<float>(next(150)) / 100.0f, style));
        }
        return ReadWindow();
    };
    const std::uint64_t before = SpriteBatch::Get().GetDrawCalls();
    const std::vector<std::uint8_t> drawn =
        scene([&](int f) -> OpenGLSprite& { return *set.GetOpenGLSprite(static_cast<unsigned int>(f)); });
    // The 60 pieces share one texture, so mixed styles and rotated and unrotated draws together
    // still make exactly one call.
    EXPECT_EQ(SpriteBatch::Get().GetDrawCalls() - before, 1u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    const std::uint64_t middle = SpriteBatch::Get().GetDrawCalls();
    const std::vector<std::uint8_t> expected =
        scene([&](int f) -> OpenGLSprite& { return *reference.sprites[static_cast<std::size_t>(f)]; });
    // With a texture per frame, every piece changes texture, which gives 60 calls.
    EXPECT_EQ(SpriteBatch::Get().GetDrawCalls() - middle, 60u) << "a texture per frame: one call per piece";

    ASSERT_GT(PaintedPixels(expected, background), 0);
    const Difference difference = Compare(drawn, expected, background);
    EXPECT_LE(difference.largestInside, 1) << difference.pixels << " pixels differ";
    EXPECT_LE(difference.largestOutline, 1) << difference.pixels << " pixels differ";
    RecordProperty("differing_pixels", difference.pixels);
}

TEST_F(SpriteAtlasTest, TheTallyCountsTheAtlasOnceUntilTheSetGoes)
{
    const std::string path = WriteFrames();
    for (bool padded : {false, true})
    {
        SCOPED_TRACE(padded ? "padded to powers of two" : "any size");
        OpenGLUtility::Get().SetPowerOfTwoTexturesOnly(padded);
        // The texture tally before loading, so the atlas's share can be found by subtraction.
        const long long before = GetTextureMemory();
        auto set = std::make_unique<OpenGLSpriteSet>();
        ASSERT_TRUE(set->LoadFromFile(path));
        ExpectOneAtlas(*set);
        const GLuint name = set->GetAtlas().GetTextureName();
        const int width = set->GetAtlas().GetWidth();
        const int height = set->GetAtlas().GetHeight();
        // What the driver holds is what the tally counts, once for all the frames.
        glBindTexture(GL_TEXTURE_2D, name);
        GLint heldWidth = 0;
        GLint heldHeight = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &heldWidth);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &heldHeight);
        EXPECT_EQ(heldWidth, width);
        EXPECT_EQ(heldHeight, height);
        // Four bytes per texel, counted once for the whole atlas rather than once per frame.
        EXPECT_EQ(GetTextureMemory() - before, 4LL * width * height);
        // Recorded beside what a texture per frame would take.
        long long alone = 0;
        for (const FrameSpec& frame : kFrames)
            alone += 4LL * (padded ? OpenGLSprite::RoundUpToPowerOfTwo(frame.width) *
                                         OpenGLSprite::RoundUpToPowerOfTwo(frame.height)
                                   : (frame.width + (OpenGLSprite::IsPowerOfTwo(frame.width) ? 0 : 1)) *
                                         (frame.height + (OpenGLSprite::IsPowerOfTwo(frame.height) ? 0 : 1)));
        RecordProperty(padded ? "atlas_bytes_padded" : "atlas_bytes", static_cast<int>(4LL * width * height));
        RecordProperty(padded ? "texture_per_frame_bytes_padded" : "texture_per_frame_bytes",
                       static_cast<int>(alone));

        // A sprite queued when its set goes is drawn first, with its own picture.
        window->Clear(0, 0, 1);
        OpenGLSprite* sprite = set->GetOpenGLSprite(0);
        // The draw is queued before the set is destroyed. Resetting first would leave no sprite to
        // queue.
        ASSERT_TRUE(sprite->DrawHardwareRotated(60.0f, 60.0f, 0.0f, 2.0f, RenderStyleStandard()));
        set.reset();
        // Destroying the set must leave nothing pending. The read-back then shows the sprite's own
        // picture rather than the blue clear colour.
        EXPECT_EQ(SpriteBatch::Get().Pending(), 0u);
        EXPECT_EQ(glIsTexture(name), GL_FALSE) << "the set deletes its atlas";
        EXPECT_EQ(GetTextureMemory(), before);
        EXPECT_FALSE(sprite_test::Near(window->Read(61, 61), 0, 0, 255, 10)) << window->Read(61, 61);
    }
}

TEST_F(SpriteAtlasTest, SetsBeyondTheLimitKeepATextureForEachFrame)
{
    // 598 wide is stored 600 wide; 600 is not a power of two, so each quad is 601 x 601.
    const struct
    {
        const char* name;
        int frames;
        std::int32_t width, height;
    } cases[] = {
        {"three large frames: more than the atlas holds, found while loading", 3, 598, 600},
        {"two large frames: little enough, yet they do not fit side by side", 2, 598, 600},
        {"one frame alone", 1, 16, 16},
    };
    // One 601 x 601 quad fits within the maximum side, but two quads side by side with a one-texel
    // gap need 601 + 1 + 601 = 1203 texels. So these bounds make the large cases refuse an atlas.
    ASSERT_GE(SpriteAtlas::kMaximumSide, 601);
    ASSERT_LT(SpriteAtlas::kMaximumSide, 2 * 601 + 1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SpriteFileBuilder file;
        file.Header(c.frames);
        for (int i = 0; i < c.frames; ++i)
            file.SolidShape(c.width, c.height, static_cast<std::uint8_t>(100 + 50 * i), 30, 200);
        const std::string path = folder.File("large.spr");
        sprite_test::WriteFile(path, file.bytes);

        const long long before = GetTextureMemory();
        OpenGLSpriteSet set;
        LogCapture log;
        ASSERT_TRUE(set.LoadFromFile(path)) << log.Text();
        // A texture name of 0 shows that the set fell back to separate textures.
        EXPECT_EQ(set.GetAtlas().GetTextureName(), 0u);
        std::set<std::uint32_t> names;
        long long tally = 0;
        for (int i = 0; i < c.frames; ++i)
        {
            const OpenGLSprite& sprite = *set.GetOpenGLSprite(static_cast<unsigned int>(i));
            EXPECT_TRUE(sprite.OwnsTexture()) << "frame " << i;
            EXPECT_EQ(sprite.GetWidth(), c.width) << "the shape's own width stays";
            // Each frame's own texture starts at x 0 and is exactly the size of its quad.
            EXPECT_EQ(sprite.GetTextureX(), 0);
            EXPECT_EQ(sprite.GetTextureWidth(), sprite.GetQuadWidth());
            EXPECT_EQ(sprite.GetTextureHeight(), sprite.GetQuadHeight());
            names.insert(sprite.GetTextureName());
            tally += 4LL * sprite.GetTextureWidth() * sprite.GetTextureHeight();
        }
        // Every frame has a distinct, non-zero texture, and the tally grows by their sum.
        EXPECT_EQ(names.size(), static_cast<std::size_t>(c.frames));
        EXPECT_EQ(names.count(0u), 0u);
        EXPECT_EQ(GetTextureMemory() - before, tally);
        const int last = c.frames - 1;
        window->Clear(0, 0, 0);
        // Draws only the last frame, at a quarter of its size at the origin. The pixel at (2, 2)
        // then shows that frame's colour, 100 + 50 * last in red.
        ASSERT_TRUE(set.GetSprite(static_cast<unsigned int>(last))
                        ->DrawHardwareRotated(0.0f, 0.0f, 0.0f, 0.25f, RenderStyleStandard()));
        EXPECT_TRUE(sprite_test::Near(window->Read(2, 2), 100 + 50 * last, 30, 200)) << window->Read(2, 2);
    }
}

TEST_F(SpriteAtlasTest, ATruncatedFileKeepsItsShapesInTheAtlas)
{
    // Six shapes declared, three whole ones of different sizes and colours, then the file ends in a row.
    SpriteFileBuilder file;
    // Three whole solid shapes are followed by a fourth whose data stops after one Run, short of
    // its rows.
    file.Header(6).SolidShape(12, 12, 250, 0, 0).SolidShape(16, 6, 0, 250, 0).SolidShape(8, 20, 0, 0, 250);
    file.Shape(8, 4).Run(0, 3, 9, 9, 9, 255);
    const std::string path = folder.File("truncated.spr");
    sprite_test::WriteFile(path, file.bytes);

    const long long before = GetTextureMemory();
    OpenGLSpriteSet set;
    LogCapture log;
    // The load reports failure but keeps the shapes that were read before the end.
    EXPECT_FALSE(set.LoadFromFile(path));
    EXPECT_TRUE(log.Contains("OpenGLSpriteSetLoader::ReadShapeData: Unexpected End Of File " + path))
        << log.Text();
    // At least the three whole shapes and the cut one are expected to be in the set.
    ASSERT_GE(set.GetSpriteCount(), 4u);
    const GLuint atlas = set.GetAtlas().GetTextureName();
    ASSERT_NE(atlas, 0u);
    // Even after a failed load, the tally counts the atlas once.
    EXPECT_EQ(GetTextureMemory() - before, 4LL * set.GetAtlas().GetWidth() * set.GetAtlas().GetHeight());
    const struct
    {
        int width, height;
        int r, g, b;
    } kept[] = {{12, 12, 250, 0, 0}, {16, 6, 0, 250, 0}, {8, 20, 0, 0, 250}};
    window->Clear(0, 0, 0);
    for (unsigned int i = 0; i < 3; ++i)
    {
        const OpenGLSprite& sprite = *set.GetOpenGLSprite(i);
        EXPECT_EQ(sprite.GetTextureName(), atlas) << "sprite " << i;
        EXPECT_EQ(sprite.GetWidth(), kept[i].width);
        EXPECT_EQ(sprite.GetHeight(), kept[i].height);
        ASSERT_TRUE(
            set.GetSprite(i)->Draw(20.0f + 40.0f * static_cast<float>(i), 20.0f, RenderStyleStandard()));
    }
    // The cut shape and any later ones have no texture and a width of 0.
    for (unsigned int i = 3; i < set.GetSpriteCount(); ++i)
    {
        EXPECT_EQ(set.GetOpenGLSprite(i)->GetTextureName(), 0u) << "sprite " << i;
        EXPECT_EQ(set.GetOpenGLSprite(i)->GetWidth(), 0) << "sprite " << i;
    }
    for (int i = 0; i < 3; ++i)
    {
        // Reads two pixels right of and below each draw position, inside that shape's solid
        // colour.
        const sprite_test::Pixel pixel = window->Read(22 + 40 * i, 22);
        EXPECT_TRUE(sprite_test::Near(pixel, kept[i].r, kept[i].g, kept[i].b))
            << "sprite " << i << ": " << pixel;
    }
}
TEST_F(SpriteAtlasTest, FramesInTheAtlasDrawnAsTheirOutlineShowWhatTheirWholeQuadShowed)
{
    // Soft discs of different sizes, transparent in their corners, so that the outline cuts every quad:
    // each cut must follow the frame's own place in the atlas.
    SpriteFileBuilder file;
    const int sides[] = {24, 36, 20, 44, 28, 32, 16, 40};
    file.Header(8);
    for (int f = 0; f < 8; ++f)
    {
        const int side = sides[f];
        // Each disc is two rows shorter than it is wide, with its handle at the middle.
        file.Shape(side, side - 2, side / 2, side / 2);
        for (int y = 0; y < side - 2; ++y)
        {
            for (int x = 0; x < side; ++x)
            {
                const float d = std::hypot(x + 0.5f - side / 2.0f, y + 0.5f - (side - 2) / 2.0f);
                const float radius = (side - 2) / 2.0f;
                // Alpha falls from the centre to 0 at the radius. For side 24 the radius is 11.
                // The pixel at (11, 10) lies 0.71 away and gets 1 + int(254 * 0.936), which is
                // 238. Corner (0, 0) lies 15.6 away and gets 0.
                const int alpha = d >= radius ? 0 : 1 + static_cast<int>(254.0f * (1.0f - d / radius));
                file.Run(0, 1, static_cast<std::uint8_t>(x * 5 + f * 40),
                         static_cast<std::uint8_t>(250 - y * 5), static_cast<std::uint8_t>(x * y % 256),
                         static_cast<std::uint8_t>(alpha));
            }
            file.EndRow();
        }
    }
    const std::string path = folder.File("discs.spr");
    sprite_test::WriteFile(path, file.bytes);
    OpenGLSpriteSet set;
    ASSERT_TRUE(set.LoadFromFile(path));
    ExpectOneAtlas(set);

    const RenderStyleColoured coloured(0.25f, 0.5f, 1.0f, 0.6f);
    const RenderStyleShadow shadow(0.5f);
    sprite_test::OutlineThreshold keep;
    PaintBackground(*window);
    const std::vector<std::uint8_t> background = ReadWindow();
    auto scene = [&](float threshold)
    {
        // scene(1e30f) draws every quad whole as the reference. scene(0.0f) draws the outlined
        // version that is compared against it.
        SpriteOutline::MinimumSavedArea() = threshold;
        PaintBackground(*window);
        for (int i = 0; i < 16; ++i)
        {
            OpenGLSprite& sprite = *set.GetOpenGLSprite(static_cast<unsigned int>(i % 8));
            // Every fifth piece uses the shadow style; the rest are coloured.
            const IRenderStyle& style = i % 5 == 4 ? static_cast<const IRenderStyle&>(shadow) : coloured;
            EXPECT_TRUE(sprite.DrawHardwareRotated(
                40.0f + static_cast<float>(i % 4) * 55.0f, 50.0f + static_cast<float>(i / 4) * 50.0f,
                17.0f + static_cast<float>(i) * 41.0f, 1.5f + static_cast<float>(i % 3), style));
        }
        return ReadWindow();
    };
    const std::vector<std::uint8_t> whole = scene(1e30f);
    const std::vector<std::uint8_t> outlined = scene(0.0f);
    ASSERT_GT(PaintedPixels(whole, background), 0);
    const Difference difference = Compare(outlined, whole, background);
    EXPECT_LE(difference.largestInside, 1) << difference.pixels << " pixels differ";
    EXPECT_LE(difference.largestOutline, 1) << difference.pixels << " pixels differ";
    RecordProperty("differing_pixels", difference.pixels);
}

} // namespace
} // namespace lumora
