// Missile pool: lowest free slot first.
#include "game/world/MissileManager.h"

#include "game/world/MissileState.h"

Missile* MissileManager::FindFree()
{
    for (std::uint32_t i = 0; i < count; ++i)
        if (!slots[i].state->IsInUse())
            return &slots[i];
    return nullptr;
}
