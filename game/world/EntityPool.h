// A fixed pool of one kind of entity, allocated once in its world: the slots, their ids, the pool's random
// generator and the per-frame walks.
#pragma once

#include "engine/system/PerformanceProfiler.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/world/IEntityManager.h"

#include <cstdint>
#include <memory>

namespace lumora
{
class IView;
}

template <class T> class EntityPool : public IEntityManager
{
public:
    // All entities are built in one block, in world, with the ids firstId onwards. Each entity takes the
    // world as its own SetWorld accepts it, so a kind of entity that needs more than the context says so.
    template <class Owner>
    EntityPool(Owner& world, std::uint32_t count, std::uint32_t firstId)
        : count(count), firstId(firstId), slots(new T[count])
    {
        for (std::uint32_t i = 0; i < count; ++i)
            slots[i].SetWorld(world);
    }

    std::uint32_t GetCount() override { return count; }
    std::uint32_t GetFirstId() override { return firstId; }
    Entity* GetEntity(std::uint32_t index) override { return index < count ? &slots[index] : nullptr; }
    T& Get(std::uint32_t index) { return slots[index]; }
    // Resets every entity (a new game).
    void ResetAll()
    {
        for (std::uint32_t i = 0; i < count; ++i)
            slots[i].Reset();
    }

    // Each inside a profiler block named label; free slots are visited too (their state does nothing).
    void Update(const char* label)
    {
        lumora::CodeBlockTimer block(label);
        for (std::uint32_t i = 0; i < count; ++i)
            slots[i].Update();
    }
    void Draw(const char* label, lumora::IView& view, float scrollX)
    {
        lumora::CodeBlockTimer block(label);
        for (std::uint32_t i = 0; i < count; ++i)
            slots[i].Draw(view, scrollX);
    }
    void DrawLights(const char* label, lumora::IView& view, float scrollX)
    {
        lumora::CodeBlockTimer block(label);
        for (std::uint32_t i = 0; i < count; ++i)
            slots[i].DrawLights(view, scrollX);
    }

    // The pool's own generator; some states draw their random values from another pool's.
    lumora::RandomNumberGenerator& GetRandom() { return random; }

protected:
    lumora::RandomNumberGenerator random;
    std::uint32_t count;
    std::uint32_t firstId;
    std::unique_ptr<T[]> slots;
};
