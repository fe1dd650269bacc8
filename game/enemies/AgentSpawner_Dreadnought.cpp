// The Dreadnought rises from below the bottom edge. It always takes the last agent slot, whatever that slot
// was doing, so the final boss can never be crowded out.
#include "game/enemies/AgentSpawner_Dreadnought.h"

#include "game/enemies/AgentState_Dreadnought.h"
#include "game/world/World.h"

void AgentSpawner_Dreadnought::Spawn(World& world, lumora::RandomNumberGenerator& rng)
{
    Agent* agent = &world.GetAgents().GetLastAgent();
    const float x = RandomX(rng);
    agent->Reset();
    agent->x = x;
    agent->y = 1456.0f;
    agent->vx = 0.0f;
    agent->vy = -1.5f;
    agent->SetState(AgentState_Dreadnought_FlyingUp::Instance());
}
