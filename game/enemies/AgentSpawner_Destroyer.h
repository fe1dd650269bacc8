// The wave that brings the Destroyer, rising from below the bottom edge.
#pragma once

#include "game/enemies/AgentSpawner_Wave.h"

class AgentSpawner_Destroyer : public AgentSpawner_Wave
{
public:
    using AgentSpawner_Wave::AgentSpawner_Wave;
    void Spawn(EnemyContext& world, lumora::RandomNumberGenerator& rng) override;
};
