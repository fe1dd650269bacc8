// A fixed set of entities, as the world's collision passes see it.
#pragma once

#include <cstdint>

class Entity;

class IEntityManager
{
public:
    virtual std::uint32_t GetCount() = 0;
    // The pool's entities carry the ids GetFirstId() .. GetFirstId() + GetCount() - 1, by slot. Each pool
    // of a world owns its own range, so an id names one entity of that world.
    virtual std::uint32_t GetFirstId() = 0;
    std::uint32_t GetEndId() { return GetFirstId() + GetCount(); }
    // Null when index >= GetCount().
    virtual Entity* GetEntity(std::uint32_t index) = 0;
    virtual ~IEntityManager() = default;
};
