// Passes one attack command to every agent of the "Agents" pool.
#include "game/enemies/AgentSpawner_SynchronisedBossAttack.h"

#include "game/enemies/AgentState.h"
#include "game/enemies/EnemyContext.h"

void AgentSpawner_SynchronisedBossAttack::Update(EnemyContext& world, lumora::RandomNumberGenerator&)
{
    AgentManager& agents = world.GetAgents();
    for (std::uint32_t i = 0; i < agents.GetCount(); ++i)
    {
        Agent& agent = agents.GetAgent(i);
        agent.state->SynchronisedAttack(agent, attackKind);
    }
    finished = true;
}
