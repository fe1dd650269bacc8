// A rock field: drops rocks of a scale range at a steady interval into the "Agent Rocks" pool.
#pragma once

#include "game/enemies/AgentSpawner.h"

class AgentSpawner_Rocks : public AgentSpawner
{
public:
    AgentSpawner_Rocks(float startTime, float duration, float interval, float scaleMin, float scaleMax)
        : AgentSpawner(startTime), duration(duration), interval(interval), scaleMin(scaleMin),
          scaleMax(scaleMax)
    {
    }

    void Reset(EnemyContext& world) override;
    void Update(EnemyContext& world, lumora::RandomNumberGenerator& rng) override;

    float duration;
    float interval;
    float scaleMin;
    float scaleMax;
    float timeLeft = 0.0f;
    float sinceLast = 0.0f;

private:
    // True when a rock was dropped; a full pool or a rock that would land on something waits a frame.
    bool TryDrop(EnemyContext& world, lumora::RandomNumberGenerator& rng);
};
