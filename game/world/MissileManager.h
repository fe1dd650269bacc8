// A fixed pool of missiles, allocated once; a full pool drops further spawns.
#pragma once

#include "game/world/EntityPool.h"
#include "game/world/Missile.h"

class MissileManager : public EntityPool<Missile>
{
public:
    using EntityPool<Missile>::EntityPool;

    Missile& GetMissile(std::uint32_t index) { return Get(index); }
    // The lowest-index free missile, or null when every one is in use.
    Missile* FindFree();
};
