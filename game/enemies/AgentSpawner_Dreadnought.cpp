// The Dreadnought rises from below the bottom edge. It always takes the last agent slot, whatever that slot
// was doing, so the final boss can never be crowded out.
#include "game/enemies/AgentSpawner_Dreadnought.h"

#include "game/enemies/AgentState_Dreadnought.h"
#include "game/enemies/EnemyContext.h"

void AgentSpawner_Dreadnought::Spawn(EnemyContext& world, lumora::RandomNumberGenerator& rng)
{
    Place(&world.GetAgents().GetLastAgent(), rng, bossEntryY, -1.5f,
          AgentState_Dreadnought_FlyingUp::Instance());
}
