// The process-wide entity register.
#include "game/world/EntityRegister.h"

#include <algorithm>

EntityRegister& EntityRegister::Get()
{
    static EntityRegister instance;
    return instance;
}

std::uint32_t EntityRegister::Register(Entity* entity)
{
    entities.push_back(entity);
    return static_cast<std::uint32_t>(entities.size() - 1);
}

void EntityRegister::Unregister(Entity* entity)
{
    std::replace(entities.begin(), entities.end(), entity, static_cast<Entity*>(nullptr));
}

Entity* EntityRegister::Lookup(std::uint32_t index) const
{
    return index < entities.size() ? entities[index] : nullptr;
}
