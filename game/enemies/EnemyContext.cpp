// The enemies' context: the pools it owns and holding them back.
#include "game/enemies/EnemyContext.h"

EnemyContext::EnemyContext(lumora::IGameServices& services) : WorldContext(services)
{
}

void EnemyContext::HoldNewAgents(bool held)
{
    agents.SetHeld(held);
    rocks.SetHeld(held);
}
