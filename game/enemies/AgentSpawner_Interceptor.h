// The waves of interceptors and mini-interceptors: diagonal dives that flip and climb, or dives that spin
// off sideways.
#pragma once

#include "game/enemies/AgentSpawner_Wave.h"

// Diagonal waves on the right half of the playfield fly to the left, those on the left half to the right.
class AgentSpawner_Interceptor_DiagonalFlipUp : public AgentSpawner_Wave
{
public:
    using AgentSpawner_Wave::AgentSpawner_Wave;
    void Spawn(World& world, lumora::RandomNumberGenerator& rng) override;
};

class AgentSpawner_MiniInterceptor_DiagonalFlipUp : public AgentSpawner_Wave
{
public:
    using AgentSpawner_Wave::AgentSpawner_Wave;
    void Spawn(World& world, lumora::RandomNumberGenerator& rng) override;
};

class AgentSpawner_Interceptor_SpinOffSideways : public AgentSpawner_Wave
{
public:
    using AgentSpawner_Wave::AgentSpawner_Wave;
    void Spawn(World& world, lumora::RandomNumberGenerator& rng) override;
};

class AgentSpawner_MiniInterceptor_SpinOffSideways : public AgentSpawner_Wave
{
public:
    using AgentSpawner_Wave::AgentSpawner_Wave;
    void Spawn(World& world, lumora::RandomNumberGenerator& rng) override;
};
