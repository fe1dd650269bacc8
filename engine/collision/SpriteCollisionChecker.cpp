// Circle tests between sprites, read from the sprite registry's radii.
#include "engine/collision/SpriteCollisionChecker.h"

#include "engine/resources/ISpriteResource.h"

#include <cmath>

namespace lumora
{
bool SpriteCollisionChecker::SpritesOverlap(int setA, int frameA, float scaleA, int setB, int frameB,
                                            float scaleB, float dx, float dy)
{
    const float radiusA = sprites.GetRadius(setA, frameA) * scaleA;
    const float radiusB = sprites.GetRadius(setB, frameB) * scaleB;
    // Written so that a NaN radius also counts as no sprite.
    if (!(radiusA > 0.0f) || !(radiusB > 0.0f))
        return false;
    return std::sqrt(dx * dx + dy * dy) < radiusA + radiusB;
}

bool SpriteCollisionChecker::PointInSprite(int set, int frame, float scale, float dx, float dy)
{
    const float radius = sprites.GetRadius(set, frame) * scale;
    if (!(radius > 0.0f))
        return false;
    return std::sqrt(dx * dx + dy * dy) < radius;
}
} // namespace lumora
