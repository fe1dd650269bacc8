// The Destroyer rises from below the bottom edge.
#include "game/enemies/AgentSpawner_Destroyer.h"

#include "game/enemies/AgentState_Destroyer.h"
#include "game/enemies/EnemyContext.h"

void AgentSpawner_Destroyer::Spawn(EnemyContext& world, lumora::RandomNumberGenerator& rng)
{
    Place(world.GetAgents().GetFreeAgent(), rng, bossEntryY, -1.0f,
          AgentState_Destroyer_FlyingUp::Instance());
}
