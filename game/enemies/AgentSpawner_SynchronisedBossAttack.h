// A boss command of the level's script: every agent's state hears it once, only the bosses act on it.
#pragma once

#include "game/enemies/AgentSpawner.h"

#include <cstdint>

class AgentSpawner_SynchronisedBossAttack : public AgentSpawner
{
public:
    AgentSpawner_SynchronisedBossAttack(float startTime, std::uint32_t attackKind)
        : AgentSpawner(startTime), attackKind(attackKind)
    {
    }

    void Update(EnemyContext& world, lumora::RandomNumberGenerator& rng) override;

    std::uint32_t attackKind;
};
