// Bombers enter just above the top edge, anywhere in the wave's band.
#include "game/enemies/AgentSpawner_Bomber_FlyingDown.h"

#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentState_Bomber.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/Difficulty.h"

void AgentSpawner_Bomber_FlyingDown::Spawn(EnemyContext& world, lumora::RandomNumberGenerator& rng)
{
    Place(world.GetAgents().GetFreeAgent(), rng, -80.0f, 2.0f * world.GetDifficulty().gameSpeed,
          AgentState_Bomber_FlyingDown::Instance());
}
