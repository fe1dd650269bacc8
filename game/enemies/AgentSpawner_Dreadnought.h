// The wave that brings the Dreadnought, rising from below the bottom edge in the last agent slot, whatever it
// held.
#pragma once

#include "game/enemies/AgentSpawner_Wave.h"

class AgentSpawner_Dreadnought : public AgentSpawner_Wave
{
public:
    using AgentSpawner_Wave::AgentSpawner_Wave;
    void Spawn(EnemyContext& world, lumora::RandomNumberGenerator& rng) override;
};
