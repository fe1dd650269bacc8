// Gun turrets descend from well above the top edge, in the rock pool where they collide with the rocks.
#include "game/enemies/AgentSpawner_GunTurret.h"

#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentState_GunTurret.h"
#include "game/world/Difficulty.h"
#include "game/world/World.h"

void AgentSpawner_GunTurret::Spawn(World& world, lumora::RandomNumberGenerator& rng)
{
    Agent* agent = world.GetRocks().GetFreeAgent();
    if (agent == nullptr)
        return;
    const float x = RandomX(rng);
    agent->Reset();
    agent->x = x;
    agent->y = -512.0f;
    agent->vx = 0.0f;
    agent->vy = 1.5f * world.GetDifficulty().gameSpeed;
    agent->SetState(AgentState_GunTurret::Instance());
}
