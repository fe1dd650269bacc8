// Target ship queries, and the debris, blasts, smoke and pods of the large enemies.
#include "game/enemies/HeavyAgentHelpers.h"

#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Player.h"
#include "game/world/PlayerState.h"
#include "game/world/World.h"

Player& FirstShip()
{
    return World::Get().GetPlayers().GetPlayer(0);
}

bool FirstShipIsTarget()
{
    return FirstShip().IsCollidable();
}

bool AnyShipInPlay()
{
    PlayerManager& players = World::Get().GetPlayers();
    for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
    {
        Player& ship = players.GetPlayer(i);
        if (ship.state != nullptr && ship.state->IsInUse())
            return true;
    }
    return false;
}

float StepTowards(float own, float target, float amount)
{
    return target <= own ? -amount : amount;
}

void SpawnDebris(Agent&, float, DebrisKind)
{
    // The particle states arrive with the world's explosions; until then no debris is thrown.
}

void SpawnDebrisScaled(Agent&, float, DebrisKind, float, float)
{
}

void LaunchSecondaryBlast(Agent&, float, float, float)
{
}

void LaunchDamageSmoke(Agent&)
{
}

void LaunchRockBlast(Agent&, float)
{
}

bool DropEnergyPod(Agent&, float)
{
    return false;
}
