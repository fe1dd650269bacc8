// Entity defaults.
#include "game/world/Entity.h"

// PhysicsPoint's reset runs first, and the drawing fields are cleared after it; scale goes back to
// 1, not 0.
void Entity::Reset()
{
    PhysicsPoint::Reset();
    spriteSet = 0;
    frame = 0.0f;
    rotation = 0.0f;
    scale = 1.0f;
}

Entity* Entity::GetParent()
{
    // No parent by default, so the parent test in ResolvePair never skips a pair because of this
    // default.
    return nullptr;
}

std::int32_t Entity::GetSpriteSet()
{
    return spriteSet;
}

float Entity::GetFrame()
{
    return frame;
}

float Entity::GetScale()
{
    return scale;
}

void Entity::AddScore(std::uint32_t)
{
}

bool Entity::CollectEnergy()
{
    return false;
}
