// Bombers enter just above the top edge, anywhere in the wave's band.
#include "game/enemies/AgentSpawner_Bomber_FlyingDown.h"

#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentState_Bomber.h"
#include "game/world/Difficulty.h"
#include "game/world/World.h"

void AgentSpawner_Bomber_FlyingDown::Spawn(World& world, lumora::RandomNumberGenerator& rng)
{
    Agent* agent = world.GetAgents().GetFreeAgent();
    if (agent == nullptr)
        return;
    const float x = RandomX(rng);
    agent->Reset();
    agent->x = x;
    agent->y = -80.0f;
    agent->vx = 0.0f;
    agent->vy = 2.0f * world.GetDifficulty().gameSpeed;
    agent->SetState(AgentState_Bomber_FlyingDown::Instance());
}
