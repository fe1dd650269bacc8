// What the agents, their states and the spawners act through: the world's context plus the agent and rock
// pools, the spawn schedule and the boss's fate. World builds the ships, collisions and background on top
// of it, so nothing in this room needs World itself.
#pragma once

#include "game/enemies/AgentManager.h"
#include "game/enemies/AgentSpawnManager.h"
#include "game/world/WorldContext.h"

namespace lumora
{
class IGameServices;
} // namespace lumora

class EnemyContext : public WorldContext
{
public:
    // Borrows the services for its whole life.
    explicit EnemyContext(lumora::IGameServices& services);

    AgentManager& GetAgents() { return agents; }
    AgentManager& GetRocks() { return rocks; }
    AgentSpawnManager& GetSpawnManager() { return spawnManager; }

    // While held, the agent and rock pools give out no new agent (the fast-forward key).
    void HoldNewAgents(bool held);

    bool IsBossDestroyed() const { return bossDestroyed; }
    void SetBossDestroyed(bool destroyed) { bossDestroyed = destroyed; }

protected:
    ~EnemyContext() = default;

    // The id ranges of these pools sit between the context's missile pools (WorldContext's layout).
    AgentManager agents{*this, agentCount, firstAgentId};
    AgentManager rocks{*this, rockCount, firstRockId};
    AgentSpawnManager spawnManager;
    bool bossDestroyed = false;
};
