// Circle tests between sprites, read from the sprite registry's radii, so they hold with or without a window.
#pragma once

#include "engine/collision/ICollisionChecker.h"

namespace lumora
{
class ISpriteResource;

class SpriteCollisionChecker : public ICollisionChecker
{
public:
    // sprites must outlive the checker.
    explicit SpriteCollisionChecker(ISpriteResource& sprites) : sprites(sprites) {}

    // False when either radius x scale is not positive (a missing sprite never collides).
    bool SpritesOverlap(int setA, int frameA, float scaleA, int setB, int frameB, float scaleB, float dx,
                        float dy) override;
    bool PointInSprite(int set, int frame, float scale, float dx, float dy) override;

private:
    ISpriteResource& sprites;
};
} // namespace lumora
