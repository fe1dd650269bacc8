// Gives every entity a stable small id; the collision checker finds entities again by that id.
#pragma once

#include <cstdint>
#include <vector>

class Entity;

class EntityRegister
{
public:
    // The process-wide register, created on first use.
    static EntityRegister& Get();

    // Appends the entity and returns its index; slots are never reused, so a pool built in one go holds
    // consecutive indices.
    std::uint32_t Register(Entity* entity);
    // Clears every slot holding the entity.
    void Unregister(Entity* entity);
    // Null past the end or for a destroyed entity.
    Entity* Lookup(std::uint32_t index) const;
    std::uint32_t GetSize() const { return static_cast<std::uint32_t>(entities.size()); }

private:
    std::vector<Entity*> entities;
};
