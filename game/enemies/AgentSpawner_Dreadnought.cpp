// Placing and launching one Dreadnought (its states are written with the ship's own behaviour).
#include "game/enemies/AgentSpawner_Dreadnought.h"

void AgentSpawner_Dreadnought::Spawn(lumora::RandomNumberGenerator&)
{
    // Brought into play once the ship's states exist; until then the wave passes without it.
}
