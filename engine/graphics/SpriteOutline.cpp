// The octagon around a sprite's visible texels, and the quad clipped to it.
#include "engine/graphics/SpriteOutline.h"

#include "engine/graphics/BitmapImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora
{
namespace
{
// Linear filtering gives texel x weight for samples in (x - 0.5, x + 1.5); half a texel more keeps a
// sample whose weight would round to nothing on the safe side.
constexpr float kReach = 1.0f;

// The eight sides as a x + b y on the left of each bound: minimum x, maximum x, minimum y, maximum y,
// minimum x + y, maximum x + y, minimum x - y, maximum x - y.
struct Side
{
    float a;
    float b;
    bool maximum;
};
constexpr Side kSides[8] = {
    {1.0f, 0.0f, false}, {1.0f, 0.0f, true}, {0.0f, 1.0f, false},  {0.0f, 1.0f, true},
    {1.0f, 1.0f, false}, {1.0f, 1.0f, true}, {1.0f, -1.0f, false}, {1.0f, -1.0f, true},
};

SpriteBatch::Corner Between(const SpriteBatch::Corner& from, const SpriteBatch::Corner& to, float share)
{
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share,
            from.s + (to.s - from.s) * share, from.t + (to.t - from.t) * share};
}

// One pass of polygon clipping: keeps the part of the convex polygon where inside(corner) >= 0.
template <typename Inside>
std::size_t ClipSide(const SpriteBatch::Corner* in, std::size_t count, SpriteBatch::Corner* out,
                     Inside inside)
{
    std::size_t written = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const SpriteBatch::Corner& current = in[i];
        const SpriteBatch::Corner& next = in[(i + 1) % count];
        const float a = inside(current);
        const float b = inside(next);
        if (a >= 0.0f)
            out[written++] = current;
        if ((a >= 0.0f) != (b >= 0.0f))
            out[written++] = Between(current, next, a / (a - b));
    }
    return written;
}

float Area(const SpriteBatch::Corner* corners, std::size_t count)
{
    float twice = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
    {
        const SpriteBatch::Corner& a = corners[i];
        const SpriteBatch::Corner& b = corners[(i + 1) % count];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2.0f;
}
} // namespace

float& SpriteOutline::MinimumSavedArea()
{
    static float area = 1536.0f;
    return area;
}

SpriteOutline SpriteOutline::FromImage(const BitmapImage& image)
{
    SpriteOutline outline;
    if (image.IsEmpty() || !image.HasAlpha())
        return outline;
    const float big = std::numeric_limits<float>::max();
    float lowest[4] = {big, big, big, big};
    float highest[4] = {-big, -big, -big, -big};
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    for (int memoryRow = 0; memoryRow < height; ++memoryRow)
    {
        const std::uint8_t* pixel = image.GetMemoryRow(memoryRow);
        for (int x = 0; x < width; ++x, pixel += 4)
        {
            if (pixel[3] == 0)
                continue;
            const float values[4] = {static_cast<float>(x), static_cast<float>(memoryRow),
                                     static_cast<float>(x + memoryRow), static_cast<float>(x - memoryRow)};
            for (int k = 0; k < 4; ++k)
            {
                lowest[k] = std::min(lowest[k], values[k]);
                highest[k] = std::max(highest[k], values[k]);
            }
        }
    }
    if (lowest[0] > highest[0])
    {
        outline.empty = true;
        outline.clips = true;
        outline.savedArea = static_cast<float>(width) * static_cast<float>(height);
        return outline;
    }
    // Texel (x, y) covers [x, x + 1] x [y, y + 1]; widened by the reach on every side, its square spans
    // x + y from x + y - 2 reach to x + y + 2 + 2 reach, and x - y from x - y - 1 - 2 reach to x - y + 1 + 2
    // reach.
    outline.bounds[0] = lowest[0] - kReach;
    outline.bounds[1] = highest[0] + 1.0f + kReach;
    outline.bounds[2] = lowest[1] - kReach;
    outline.bounds[3] = highest[1] + 1.0f + kReach;
    outline.bounds[4] = lowest[2] - 2.0f * kReach;
    outline.bounds[5] = highest[2] + 2.0f + 2.0f * kReach;
    outline.bounds[6] = lowest[3] - 1.0f - 2.0f * kReach;
    outline.bounds[7] = highest[3] + 1.0f + 2.0f * kReach;

    // What the outline leaves of the image's rectangle, measured on the rectangle itself.
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const SpriteBatch::Corner rectangle[4] = {{0, 0, 0, 0}, {w, 0, 1, 0}, {w, h, 1, 1}, {0, h, 0, 1}};
    SpriteBatch::Corner clipped[kMaximumCorners];
    outline.clips = true;
    const std::size_t count = outline.Clip(rectangle, 0.0f, 0.0f, w, h, clipped);
    outline.savedArea = w * h - Area(clipped, count);
    outline.clips = outline.savedArea > 0.0f;
    return outline;
}

std::size_t SpriteOutline::Clip(const SpriteBatch::Corner (&quad)[4], float originS, float originT,
                                float textureWidth, float textureHeight,
                                SpriteBatch::Corner (&clipped)[kMaximumCorners]) const
{
    if (empty)
        return 0;
    std::copy(quad, quad + 4, clipped);
    if (!clips)
        return 4;
    // Each side adds at most one corner to a convex polygon; the room to spare covers corners that rounding
    // leaves a hair off convex, and a polygon that still outgrew the room is drawn as its whole quad.
    SpriteBatch::Corner polygon[2 * kMaximumCorners];
    SpriteBatch::Corner scratch[4 * kMaximumCorners];
    std::copy(quad, quad + 4, polygon);
    std::size_t count = 4;
    for (int k = 0; k < 8 && count > 0; ++k)
    {
        const Side side = kSides[k];
        const float bound = bounds[k];
        auto inside = [&](const SpriteBatch::Corner& corner)
        {
            const float x = corner.s * textureWidth - originS;
            const float y = corner.t * textureHeight - originT;
            const float value = side.a * x + side.b * y;
            return side.maximum ? bound - value : value - bound;
        };
        count = ClipSide(polygon, count, scratch, inside);
        if (count > kMaximumCorners)
            return 4;
        std::copy(scratch, scratch + count, polygon);
    }
    if (count < 3)
        return 0;
    std::copy(polygon, polygon + count, clipped);
    return count;
}
} // namespace lumora
