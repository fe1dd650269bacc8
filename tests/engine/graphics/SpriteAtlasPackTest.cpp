// Packing sprite frames into an atlas: every quad inside the texture, no picture within one texel of another
// frame's quad, the texture small, padded to powers of two where asked, and refused beyond the limit.
#include "engine/graphics/SpriteAtlas.h"

#include "engine/graphics/OpenGLSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lumora
{
namespace
{
// A frame as a sprite draws it: one transparent texel beyond each side that is not a power of two.
SpriteAtlas::Frame FrameOf(std::int32_t width, std::int32_t height)
{
    SpriteAtlas::Frame frame;
    frame.width = width;
    frame.height = height;
    frame.quadWidth = OpenGLSprite::IsPowerOfTwo(width) ? width : width + 1;
    frame.quadHeight = OpenGLSprite::IsPowerOfTwo(height) ? height : height + 1;
    return frame;
}

std::vector<SpriteAtlas::Frame> Frames(int count, std::int32_t width, std::int32_t height)
{
    return std::vector<SpriteAtlas::Frame>(static_cast<std::size_t>(count), FrameOf(width, height));
}

std::vector<SpriteAtlas::Frame> Mixed()
{
    std::vector<SpriteAtlas::Frame> frames;
    const std::int32_t sizes[][2] = {{16, 16}, {12, 13}, {36, 29}, {8, 1},
                                     {20, 8},  {4, 5},   {32, 45}, {64, 64}};
    for (int round = 0; round < 5; ++round)
        for (const auto& size : sizes)
            frames.push_back(FrameOf(size[0], size[1]));
    return frames;
}

// Whether the texel rectangles [x0, x1) x [y0, y1) overlap.
bool Overlap(std::int64_t ax0, std::int64_t ay0, std::int64_t ax1, std::int64_t ay1, std::int64_t bx0,
             std::int64_t by0, std::int64_t bx1, std::int64_t by1)
{
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}

TEST(SpriteAtlasPackTest, QuadsLieInsideAndNoPictureIsWithinATexelOfAnotherQuad)
{
    const struct
    {
        const char* name;
        std::vector<SpriteAtlas::Frame> frames;
        bool powerOfTwo;
        std::int32_t maximumSide;
        // The texture may exceed the frames' cells by this factor: shelves of mixed heights waste some.
        double slack;
    } cases[] = {
        {"shrapnel: 48 frames of 8 x 18", Frames(48, 8, 18), false, 1024, 1.1},
        {"shrapnel, powers of two", Frames(48, 8, 18), true, 1024, 2.0},
        {"rocks: 240 frames of 44 x 44", Frames(240, 44, 44), false, 1024, 1.1},
        {"mixed sizes", Mixed(), false, 1024, 1.6},
        {"mixed sizes, powers of two", Mixed(), true, 1024, 3.2},
        {"mixed sizes in a small atlas", Mixed(), false, 256, 1.6},
        {"two frames", Frames(2, 1, 1), false, 16, 1.0},
        {"one frame the size of the limit", Frames(1, 64, 64), true, 64, 1.0},
        {"2 x 2 frames of 30 x 30 fill 63 x 63", Frames(4, 30, 30), false, 64, 1.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SpriteAtlas::Layout layout;
        ASSERT_TRUE(SpriteAtlas::Pack(c.frames, c.maximumSide, c.powerOfTwo, layout));
        ASSERT_EQ(layout.places.size(), c.frames.size());
        EXPECT_LE(layout.width, c.maximumSide);
        EXPECT_LE(layout.height, c.maximumSide);
        if (c.powerOfTwo)
        {
            EXPECT_TRUE(OpenGLSprite::IsPowerOfTwo(layout.width)) << layout.width;
            EXPECT_TRUE(OpenGLSprite::IsPowerOfTwo(layout.height)) << layout.height;
        }
        std::int64_t cells = 0;
        for (const SpriteAtlas::Frame& frame : c.frames)
            cells += SpriteAtlas::CellArea(frame);
        EXPECT_LE(static_cast<double>(layout.width) * layout.height, c.slack * static_cast<double>(cells))
            << layout.width << " x " << layout.height;
        for (std::size_t i = 0; i < c.frames.size(); ++i)
        {
            const SpriteAtlas::Frame& frame = c.frames[i];
            const SpriteAtlas::Place& at = layout.places[i];
            ASSERT_GE(at.x, 0);
            ASSERT_GE(at.y, 0);
            ASSERT_LE(at.x + frame.quadWidth, layout.width) << "frame " << i;
            ASSERT_LE(at.y + frame.quadHeight, layout.height) << "frame " << i;
            // Linear filtering over the quad reads one texel beyond it on every side: no other picture there.
            for (std::size_t j = 0; j < c.frames.size(); ++j)
            {
                const SpriteAtlas::Place& other = layout.places[j];
                ASSERT_FALSE(i != j && Overlap(at.x - 1, at.y - 1, at.x + frame.quadWidth + 1,
                                               at.y + frame.quadHeight + 1, other.x, other.y,
                                               other.x + c.frames[j].width, other.y + c.frames[j].height))
                    << "frame " << i << " at (" << at.x << ", " << at.y << ") reads frame " << j << " at ("
                    << other.x << ", " << other.y << ")";
            }
        }
    }
}

TEST(SpriteAtlasPackTest, FramesBeyondTheLimitAreRefused)
{
    const struct
    {
        const char* name;
        std::vector<SpriteAtlas::Frame> frames;
        bool powerOfTwo;
        std::int32_t maximumSide;
    } cases[] = {
        {"no frames", {}, false, 1024},
        {"a quad wider than the limit", Frames(1, 65, 8), false, 64},
        {"a quad higher than the limit", Frames(1, 8, 65), false, 64},
        {"more cells than the atlas holds", Frames(5, 31, 31), false, 64},
        // Two 600 x 600 frames cover less than 1024 x 1024, yet no two fit beside or above one another.
        {"cells fit, shelves do not", Frames(2, 600, 600), false, 1024},
        {"fits only when not padded to powers of two", Frames(3, 20, 20), true, 48},
        {"a picture larger than its quad", {SpriteAtlas::Frame{8, 8, 7, 8}}, false, 64},
        {"an empty picture", {SpriteAtlas::Frame{0, 8, 0, 8}, FrameOf(4, 4)}, false, 64},
        {"no limit", Frames(1, 1, 1), false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SpriteAtlas::Layout layout;
        EXPECT_FALSE(SpriteAtlas::Pack(c.frames, c.maximumSide, c.powerOfTwo, layout));
    }
    // The same three frames fit without padding: 20 x 20 has its quad of 21, so 21 + 1 + 21 = 43 across.
    SpriteAtlas::Layout layout;
    EXPECT_TRUE(SpriteAtlas::Pack(Frames(3, 20, 20), 48, false, layout));
}
} // namespace
} // namespace lumora
