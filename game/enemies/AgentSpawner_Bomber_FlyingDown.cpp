// Placing and launching one Bomber FlyingDown (its states are written with the ship's own behaviour).
#include "game/enemies/AgentSpawner_Bomber_FlyingDown.h"

void AgentSpawner_Bomber_FlyingDown::Spawn(lumora::RandomNumberGenerator&)
{
    // Brought into play once the ship's states exist; until then the wave passes without it.
}
