// A fixed pool of missiles, allocated once; a full pool drops further spawns.
#pragma once

#include "engine/system/RandomNumberGenerator.h"
#include "game/world/IEntityManager.h"
#include "game/world/Missile.h"

#include <cstdint>
#include <memory>

namespace lumora
{
class IView;
}
class World;

class MissileManager : public IEntityManager
{
public:
    // All missiles are built in one block, in world, with the ids firstId onwards.
    MissileManager(World& world, std::uint32_t count, std::uint32_t firstId);

    std::uint32_t GetCount() override { return count; }
    std::uint32_t GetFirstId() override { return firstId; }
    Entity* GetEntity(std::uint32_t index) override;
    Missile& GetMissile(std::uint32_t index) { return missiles[index]; }
    // The lowest-index free missile, or null when every one is in use.
    Missile* FindFree();
    // Resets every missile (a new game).
    void ResetAll();

    // Each inside a profiler block named label; free missiles are visited too (their state does nothing).
    void Update(const char* label);
    void Draw(const char* label, lumora::IView& view, float scrollX);
    void DrawLights(const char* label, lumora::IView& view, float scrollX);

    // The pool's own generator; particle states draw their random values from the shrapnel pool's.
    lumora::RandomNumberGenerator& GetRandom() { return random; }

private:
    lumora::RandomNumberGenerator random;
    std::uint32_t count;
    std::uint32_t firstId;
    std::unique_ptr<Missile[]> missiles;
};
