// The outline a blended sprite is drawn as: it holds every sample that can weigh a texel with alpha, cuts
// the transparent corners, and leaves the quad whole where there is nothing to cut.
#include "engine/graphics/SpriteOutline.h"

#include "engine/graphics/BitmapImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace lumora
{
namespace
{
using Alpha = std::function<std::uint8_t(int x, int y)>;

void Make(BitmapImage& image, int width, int height, bool bottomUp, const Alpha& alpha)
{
    ASSERT_TRUE(image.Create(width, height, true, bottomUp));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, 200, 100, 50, alpha(x, y));
}

// Inside or on the convex polygon, in texel units of a texture of the given size.
bool Holds(const SpriteBatch::Corner* polygon, std::size_t count, float s, float t, float textureWidth,
           float textureHeight)
{
    int sign = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const SpriteBatch::Corner& a = polygon[i];
        const SpriteBatch::Corner& b = polygon[(i + 1) % count];
        const float ax = a.s * textureWidth, ay = a.t * textureHeight;
        const float bx = b.s * textureWidth, by = b.t * textureHeight;
        const float cross = (bx - ax) * (t - ay) - (by - ay) * (s - ax);
        if (std::fabs(cross) < 1e-3f)
            continue;
        const int side = cross > 0 ? 1 : -1;
        if (sign != 0 && side != sign)
            return false;
        sign = side;
    }
    return true;
}

// The quad over the whole texture, as a sprite of that size places it at (10, 20), scaled by two.
void WholeQuad(float width, float height, SpriteBatch::Corner (&quad)[4])
{
    quad[0] = {10.0f, 20.0f, 0.0f, 0.0f};
    quad[1] = {10.0f + 2.0f * width, 20.0f, 1.0f, 0.0f};
    quad[2] = {10.0f + 2.0f * width, 20.0f + 2.0f * height, 1.0f, 1.0f};
    quad[3] = {10.0f, 20.0f + 2.0f * height, 0.0f, 1.0f};
}

TEST(SpriteOutlineTest, EverySampleThatWeighsATexelWithAlphaIsInsideAndTheCornersAreCut)
{
    const struct
    {
        const char* name;
        int width, height;
        bool bottomUp;
        Alpha alpha;
        // Whether the outline must save part of the picture's rectangle.
        bool saves;
    } cases[] = {
        {"a soft disc, transparent from its rim", 30, 28, false,
         [](int x, int y)
         {
             const float d = std::hypot(x + 0.5f - 15.0f, y + 0.5f - 14.0f);
             return static_cast<std::uint8_t>(d >= 14.0f ? 0 : 1 + static_cast<int>(254 * (1 - d / 14.0f)));
         },
         true},
        {"the same disc stored bottom-up", 30, 28, true,
         [](int x, int y)
         { return static_cast<std::uint8_t>(std::hypot(x - 15.0f, y - 14.0f) < 14.0f ? 90 : 0); },
         true},
        {"a diagonal streak", 40, 40, false,
         [](int x, int y) { return static_cast<std::uint8_t>(std::abs(x - y) < 3 ? 255 : 0); }, true},
        {"one texel off centre", 17, 9, false,
         [](int x, int y) { return static_cast<std::uint8_t>(x == 4 && y == 6 ? 1 : 0); }, true},
        {"alpha in every corner", 20, 12, false,
         [](int x, int y)
         { return static_cast<std::uint8_t>((x == 0 || x == 19) && (y == 0 || y == 11) ? 255 : 0); },
         false},
        {"opaque to the edges", 16, 16, false, [](int, int) { return static_cast<std::uint8_t>(255); },
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BitmapImage image;
        Make(image, c.width, c.height, c.bottomUp, c.alpha);
        const SpriteOutline outline = SpriteOutline::FromImage(image);
        EXPECT_FALSE(outline.IsEmpty());
        EXPECT_EQ(outline.GetSavedArea() > 0.0f, c.saves) << outline.GetSavedArea();

        // The picture one texel inside a larger texture, as padding or a neighbour would place it.
        const float textureWidth = static_cast<float>(c.width + 3);
        const float textureHeight = static_cast<float>(c.height + 5);
        const float originS = 1.0f;
        const float originT = 2.0f;
        SpriteBatch::Corner quad[4];
        WholeQuad(textureWidth, textureHeight, quad);
        SpriteBatch::Corner clipped[SpriteOutline::kMaximumCorners];
        const std::size_t count = outline.Clip(quad, originS, originT, textureWidth, textureHeight, clipped);
        ASSERT_GE(count, 3u);
        if (!c.saves)
        {
            ASSERT_EQ(count, 4u);
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(clipped[i].x == quad[i].x && clipped[i].y == quad[i].y &&
                            clipped[i].s == quad[i].s && clipped[i].t == quad[i].t)
                    << "corner " << i << " moved";
        }
        // Linear filtering gives texel (x, y) weight for samples up to one texel from its centre.
        for (int row = 0; row < c.height; ++row)
            for (int x = 0; x < c.width; ++x)
            {
                if (image.GetMemoryRow(row)[x * 4 + 3] == 0)
                    continue;
                for (const float dx : {-0.5f, 1.5f})
                    for (const float dy : {-0.5f, 1.5f})
                        ASSERT_TRUE(Holds(clipped, count, originS + x + dx, originT + row + dy, textureWidth,
                                          textureHeight))
                            << "texel " << x << ", row " << row;
            }
        // Positions follow the texture coordinates: the clipped corners stay on the quad's own mapping.
        for (std::size_t i = 0; i < count; ++i)
        {
            EXPECT_NEAR(clipped[i].x, 10.0f + 2.0f * textureWidth * clipped[i].s, 1e-3f);
            EXPECT_NEAR(clipped[i].y, 20.0f + 2.0f * textureHeight * clipped[i].t, 1e-3f);
        }
    }
}

TEST(SpriteOutlineTest, SavedAreaOfASoftDiscIsItsCorners)
{
    // A disc of radius 15.5 in a 32 x 32 picture leaves about a fifth of the square to its corners; the
    // octagon, widened by a texel and a half of filter reach, keeps most of the disc's own square.
    BitmapImage image;
    Make(image, 32, 32, false,
         [](int x, int y)
         { return static_cast<std::uint8_t>(std::hypot(x + 0.5f - 16, y + 0.5f - 16) < 15.5f ? 9 : 0); });
    const SpriteOutline outline = SpriteOutline::FromImage(image);
    EXPECT_GT(outline.GetSavedArea(), 0.05f * 32 * 32);
    EXPECT_LT(outline.GetSavedArea(), 0.215f * 32 * 32);
}

TEST(SpriteOutlineTest, NothingToShowOrNothingToCut)
{
    BitmapImage clear;
    Make(clear, 8, 8, false, [](int, int) { return static_cast<std::uint8_t>(0); });
    const SpriteOutline empty = SpriteOutline::FromImage(clear);
    EXPECT_TRUE(empty.IsEmpty());
    SpriteBatch::Corner quad[4];
    WholeQuad(8, 8, quad);
    SpriteBatch::Corner clipped[SpriteOutline::kMaximumCorners];
    EXPECT_EQ(empty.Clip(quad, 0, 0, 8, 8, clipped), 0u);

    // Without alpha every texel shows: nothing is cut, whatever the picture.
    BitmapImage opaque;
    ASSERT_TRUE(opaque.Create(8, 8, false, false));
    const SpriteOutline whole = SpriteOutline::FromImage(opaque);
    EXPECT_FALSE(whole.IsEmpty());
    EXPECT_EQ(whole.GetSavedArea(), 0.0f);
    EXPECT_EQ(whole.Clip(quad, 0, 0, 8, 8, clipped), 4u);
    EXPECT_EQ(SpriteOutline().Clip(quad, 0, 0, 8, 8, clipped), 4u) << "a sprite without an image";
}
} // namespace
} // namespace lumora
