// A spawner that spreads a wave of agents evenly over a few seconds, thinned out on the easier levels.
#pragma once

#include "game/enemies/AgentSpawner.h"

#include <cstdint>

class Agent;
class AgentState;

// How many of a wave of n agents a level brings: the easier levels drop some from the larger waves.
std::uint32_t EffectiveCount(std::uint32_t n, std::int32_t difficulty);

class AgentSpawner_Wave : public AgentSpawner
{
public:
    AgentSpawner_Wave(float startTime, float duration, std::uint32_t count, float xMinPercent,
                      float xMaxPercent);

    void Reset(EnemyContext& world) override;
    // The first agent on the first update, the last when the time runs out, at most one per frame.
    void Update(EnemyContext& world, lumora::RandomNumberGenerator& rng) override;
    // Brings one agent into play; does nothing when its pool has no free slot.
    virtual void Spawn(EnemyContext& world, lumora::RandomNumberGenerator& rng) = 0;

    // The count at the difficulty of the game in progress.
    std::uint32_t GetEffectiveCount(const EnemyContext& world) const;
    // A spawn x in the band, in world units.
    float RandomX(lumora::RandomNumberGenerator& rng) const;
    // Brings agent into play at a random x of the band and at y, moving straight at vy, in firstState. A null
    // agent (its pool is full) is a dropped spawn and draws nothing from rng.
    void Place(Agent* agent, lumora::RandomNumberGenerator& rng, float y, float vy,
               AgentState& firstState) const;

    float duration;
    std::uint32_t count;
    float timeLeft = 0.0f;
    std::uint32_t countLeft = 0;
    // The spawn band, in percent of the playfield width.
    float xMinPercent;
    float xMaxPercent;
    // Spawns made this game, counting any that a full pool dropped.
    std::uint32_t spawnsMade = 0;
};
