// The Destroyer rises from below the bottom edge.
#include "game/enemies/AgentSpawner_Destroyer.h"

#include "game/enemies/AgentState_Destroyer.h"
#include "game/world/World.h"

void AgentSpawner_Destroyer::Spawn(World& world, lumora::RandomNumberGenerator& rng)
{
    Agent* agent = world.GetAgents().GetFreeAgent();
    if (agent == nullptr)
        return;
    const float x = RandomX(rng);
    agent->Reset();
    agent->x = x;
    agent->y = 1456.0f;
    agent->vx = 0.0f;
    agent->vy = -1.0f;
    agent->SetState(AgentState_Destroyer_FlyingUp::Instance());
}
