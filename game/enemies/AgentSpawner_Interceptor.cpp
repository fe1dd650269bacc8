// Where and how fast each interceptor of a wave enters, and the height at which it turns.
#include "game/enemies/AgentSpawner_Interceptor.h"

#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentState_Interceptor.h"
#include "game/world/Difficulty.h"
#include "game/world/World.h"

namespace
{
// Every interceptor enters just above the top edge.
constexpr float entryY = -64.0f;

// Draws, in order: the sideways speed (diagonal waves only), vy, x, turnY.
void SpawnInterceptor(World& world, const AgentSpawner_Wave& wave, lumora::RandomNumberGenerator& rng,
                      bool diagonal, float sideMin, float sideMax, float vyMin, float vyMax, float turnYMin,
                      float turnYMax, AgentState& firstState)
{
    Agent* agent = world.GetAgents().GetFreeAgent();
    if (agent == nullptr)
        return;
    const float a = world.GetDifficulty().gameSpeed;
    float vx = 0.0f;
    if (diagonal)
    {
        vx = rng.Range(sideMin * a, sideMax * a);
        if ((wave.xMinPercent + wave.xMaxPercent) / 2.0f > 50.0f)
            vx = -vx;
    }
    const float vy = rng.Range(vyMin * a, vyMax * a);
    const float x = wave.RandomX(rng);
    const float turnY = rng.Range(turnYMin, turnYMax);

    agent->Reset();
    agent->x = x;
    agent->y = entryY;
    agent->vx = vx;
    agent->vy = vy;
    agent->SetState(firstState);
    agent->turnY = turnY;
}
} // namespace

void AgentSpawner_Interceptor_DiagonalFlipUp::Spawn(World& world, lumora::RandomNumberGenerator& rng)
{
    SpawnInterceptor(world, *this, rng, true, 1.0f, 2.0f, 6.5f, 7.5f, 600.0f, 840.0f,
                     AgentState_Interceptor_FlyingDown::Instance());
}

void AgentSpawner_MiniInterceptor_DiagonalFlipUp::Spawn(World& world, lumora::RandomNumberGenerator& rng)
{
    SpawnInterceptor(world, *this, rng, true, 1.25f, 2.5f, 7.5f, 8.5f, 600.0f, 840.0f,
                     AgentState_MiniInterceptor_FlyingDown::Instance());
}

void AgentSpawner_Interceptor_SpinOffSideways::Spawn(World& world, lumora::RandomNumberGenerator& rng)
{
    SpawnInterceptor(world, *this, rng, false, 0.0f, 0.0f, 5.0f, 6.0f, 480.0f, 600.0f,
                     AgentState_Interceptor_SpinOffSideways::Instance());
}

void AgentSpawner_MiniInterceptor_SpinOffSideways::Spawn(World& world, lumora::RandomNumberGenerator& rng)
{
    SpawnInterceptor(world, *this, rng, false, 0.0f, 0.0f, 6.0f, 7.0f, 360.0f, 480.0f,
                     AgentState_MiniInterceptor_SpinOffSideways::Instance());
}
