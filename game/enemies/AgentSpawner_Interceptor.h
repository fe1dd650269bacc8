// The waves of interceptors and mini-interceptors: diagonal dives that flip and climb, or dives that spin
// off sideways.
#pragma once

#include "game/enemies/AgentSpawner_Wave.h"

// The four kinds of interceptor wave; each is a row of the table in the .cpp file.
enum class InterceptorWave
{
    // Diagonal waves on the right half of the playfield fly to the left, those on the left half to the right.
    DiagonalFlipUp,
    MiniDiagonalFlipUp,
    SpinOffSideways,
    MiniSpinOffSideways,
};

// One interceptor of the wave, with the entry speeds, turning height and first state of its kind's row;
// nothing when the agent pool is full.
void SpawnInterceptor(EnemyContext& world, const AgentSpawner_Wave& wave, lumora::RandomNumberGenerator& rng,
                      InterceptorWave kind);

template <InterceptorWave kind> class AgentSpawner_InterceptorFamily : public AgentSpawner_Wave
{
public:
    using AgentSpawner_Wave::AgentSpawner_Wave;
    void Spawn(EnemyContext& world, lumora::RandomNumberGenerator& rng) override
    {
        SpawnInterceptor(world, *this, rng, kind);
    }
};

using AgentSpawner_Interceptor_DiagonalFlipUp =
    AgentSpawner_InterceptorFamily<InterceptorWave::DiagonalFlipUp>;
using AgentSpawner_MiniInterceptor_DiagonalFlipUp =
    AgentSpawner_InterceptorFamily<InterceptorWave::MiniDiagonalFlipUp>;
using AgentSpawner_Interceptor_SpinOffSideways =
    AgentSpawner_InterceptorFamily<InterceptorWave::SpinOffSideways>;
using AgentSpawner_MiniInterceptor_SpinOffSideways =
    AgentSpawner_InterceptorFamily<InterceptorWave::MiniSpinOffSideways>;
