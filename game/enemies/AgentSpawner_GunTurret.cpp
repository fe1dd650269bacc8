// Gun turrets descend from well above the top edge, in the rock pool where they collide with the rocks.
#include "game/enemies/AgentSpawner_GunTurret.h"

#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentState_GunTurret.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/Difficulty.h"

void AgentSpawner_GunTurret::Spawn(EnemyContext& world, lumora::RandomNumberGenerator& rng)
{
    Place(world.GetRocks().GetFreeAgent(), rng, -512.0f, 1.5f * world.GetDifficulty().gameSpeed,
          AgentState_GunTurret::Instance());
}
