// The wave that brings gun turrets on their rock bases, descending into the "Agent Rocks" pool.
#pragma once

#include "game/enemies/AgentSpawner_Wave.h"

class AgentSpawner_GunTurret : public AgentSpawner_Wave
{
public:
    using AgentSpawner_Wave::AgentSpawner_Wave;
    void Spawn(EnemyContext& world, lumora::RandomNumberGenerator& rng) override;
};
