// Placing and launching one Destroyer (its states are written with the ship's own behaviour).
#include "game/enemies/AgentSpawner_Destroyer.h"

void AgentSpawner_Destroyer::Spawn(lumora::RandomNumberGenerator&)
{
    // Brought into play once the ship's states exist; until then the wave passes without it.
}
