// Circle tests between sprites, using each frame's radius from the sprite registry.
#pragma once

namespace lumora
{
class ICollisionChecker
{
public:
    virtual ~ICollisionChecker() = default;
    virtual bool SpritesOverlap(int setA, int frameA, float scaleA, int setB, int frameB, float scaleB,
                                float dx, float dy) = 0;
    virtual bool PointInSprite(int set, int frame, float scale, float dx, float dy) = 0;
};
} // namespace lumora
