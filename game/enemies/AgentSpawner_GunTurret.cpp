// Placing and launching one GunTurret (its states are written with the ship's own behaviour).
#include "game/enemies/AgentSpawner_GunTurret.h"

void AgentSpawner_GunTurret::Spawn(lumora::RandomNumberGenerator&)
{
    // Brought into play once the ship's states exist; until then the wave passes without it.
}
