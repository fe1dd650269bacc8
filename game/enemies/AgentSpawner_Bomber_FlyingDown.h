// The wave that brings bombers, each weaving down from above the top edge.
#pragma once

#include "game/enemies/AgentSpawner_Wave.h"

class AgentSpawner_Bomber_FlyingDown : public AgentSpawner_Wave
{
public:
    using AgentSpawner_Wave::AgentSpawner_Wave;
    void Spawn(EnemyContext& world, lumora::RandomNumberGenerator& rng) override;
};
