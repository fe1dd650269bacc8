// Entity defaults and its place in the register.
#include "game/world/Entity.h"

#include "game/world/EntityRegister.h"

Entity::Entity()
{
    registerIndex = EntityRegister::Get().Register(this);
}

Entity::~Entity()
{
    EntityRegister::Get().Unregister(this);
}

void Entity::Reset()
{
    PhysicsPoint::Reset();
    spriteSet = SpriteSetId{};
    frame = 0.0f;
    rotation = 0.0f;
    scale = 1.0f;
}

Entity* Entity::GetParent()
{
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
