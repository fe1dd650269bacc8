// Missile pool: lowest free slot first, linear scans, no allocation after construction.
#include "game/world/MissileManager.h"

#include "engine/system/PerformanceProfiler.h"
#include "game/world/MissileState.h"

// firstId is only recorded; the missiles carry the ids firstId to firstId + count - 1 by slot, as
// IEntityManager describes.
MissileManager::MissileManager(World& world, std::uint32_t count, std::uint32_t firstId)
    : count(count), firstId(firstId), missiles(new Missile[count])
{
    for (std::uint32_t i = 0; i < count; ++i)
        missiles[i].SetWorld(world);
}

Entity* MissileManager::GetEntity(std::uint32_t index)
{
    return index < count ? &missiles[index] : nullptr;
}

// Nothing is marked here: two calls with no launch between them return the same missile, so the
// caller must give it an in-use state first.
Missile* MissileManager::FindFree()
{
    for (std::uint32_t i = 0; i < count; ++i)
        if (!missiles[i].state->IsInUse())
            return &missiles[i];
    return nullptr;
}

// Each Reset puts the missile back in the not-in-use state, so FindFree then sees every slot free.
void MissileManager::ResetAll()
{
    for (std::uint32_t i = 0; i < count; ++i)
        missiles[i].Reset();
}

void MissileManager::Update(const char* label)
{
    lumora::CodeBlockTimer block(label);
    // The profiler block spans the whole loop, free slots included.
    for (std::uint32_t i = 0; i < count; ++i)
        missiles[i].Update();
}

void MissileManager::Draw(const char* label, lumora::IView& view, float scrollX)
{
    lumora::CodeBlockTimer block(label);
    for (std::uint32_t i = 0; i < count; ++i)
        missiles[i].Draw(view, scrollX);
}

void MissileManager::DrawLights(const char* label, lumora::IView& view, float scrollX)
{
    lumora::CodeBlockTimer block(label);
    // Free slots do nothing in either draw pass, because their state draws nothing and has no
    // lights.
    for (std::uint32_t i = 0; i < count; ++i)
        missiles[i].DrawLights(view, scrollX);
}
