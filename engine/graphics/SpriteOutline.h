// The part of a sprite's quad that can show anything: a convex outline around its texels with alpha.
#pragma once

#include "engine/graphics/SpriteBatch.h"

#include <cstddef>

namespace lumora
{
class BitmapImage;

// Blending a texel of alpha 0 leaves what lies beneath exactly as it was, so a blended sprite drawn as the
// polygon where its texture is not transparent shows the same picture as its whole quad, without the
// fragments of the transparent corners. The outline is an octagon: the bounds of x, y, x + y and x - y over
// every texel with alpha, widened by the reach of linear filtering and half a texel more, so that no sample
// with any weight on such a texel falls outside it.
class SpriteOutline
{
public:
    // The most corners a quad clipped by the outline's eight sides can have.
    static constexpr std::size_t kMaximumCorners = 12;

    SpriteOutline() = default;
    // From the image's alpha, in its own pixel coordinates (x right, y down its memory rows). An image
    // without alpha gets an outline that clips nothing; one whose every texel is transparent, an empty one.
    static SpriteOutline FromImage(const BitmapImage& image);

    bool IsEmpty() const { return empty; }
    // Texels of the image's rectangle outside the outline: what drawing the outline saves at scale 1.
    float GetSavedArea() const { return savedArea; }

    // Clips the quad's corners (in drawing order, a parallelogram) to the outline. originS and originT are
    // where the image's pixel (0, 0) lies in the texture, in texels; the corners' texture coordinates are
    // fractions of the texture's size. Corners the outline does not cut keep their values exactly. Returns
    // the number of corners written to clipped (0 when nothing of the quad can show).
    std::size_t Clip(const SpriteBatch::Corner (&quad)[4], float originS, float originT, float textureWidth,
                     float textureHeight, SpriteBatch::Corner (&clipped)[kMaximumCorners]) const;

    // A sprite takes its outline instead of its quad only when that saves at least this many square units
    // of the view (its saved area times the square of its scale): each extra corner costs the renderer
    // set-up, which a small sprite's few saved fragments do not repay.
    static float& MinimumSavedArea();

private:
    // Bounds of x, y, x + y and x - y that a point of the image must keep to, in image pixel units.
    float bounds[8] = {};
    bool empty = false;
    // False when the outline would cut nothing (no alpha, or alpha up to every edge and corner).
    bool clips = false;
    float savedArea = 0.0f;
};
} // namespace lumora
