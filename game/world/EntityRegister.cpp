// The process-wide entity register.
#include "game/world/EntityRegister.h"

#include "game/world/Entity.h"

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
    // An entity is registered once, at its own index; the scan covers anything registered by hand.
    const std::uint32_t index = entity->registerIndex;
    if (index < entities.size() && entities[index] == entity)
        entities[index] = nullptr;
    else
        std::replace(entities.begin(), entities.end(), entity, static_cast<Entity*>(nullptr));
}

Entity* EntityRegister::Lookup(std::uint32_t index) const
{
    return index < entities.size() ? entities[index] : nullptr;
}
