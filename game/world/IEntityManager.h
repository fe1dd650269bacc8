// A fixed set of entities, as the world's collision passes see it.
#pragma once

#include <cstdint>

class Entity;

class IEntityManager
{
public:
    virtual std::uint32_t GetCount() = 0;
    // Null when index >= GetCount().
    virtual Entity* GetEntity(std::uint32_t index) = 0;
    virtual ~IEntityManager() = default;
};
