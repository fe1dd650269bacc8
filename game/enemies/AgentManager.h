// A fixed pool of agents, allocated once; a full pool drops further spawns.
#pragma once

#include "game/enemies/Agent.h"
#include "game/world/EntityPool.h"

class AgentManager : public EntityPool<Agent>
{
public:
    using EntityPool<Agent>::EntityPool;

    Agent& GetAgent(std::uint32_t index) { return Get(index); }
    void DrawHud(lumora::IView& view);

    // The lowest-index free agent; null while new agents are held back or when every slot is in use.
    Agent* GetFreeAgent();
    Agent& GetLastAgent() { return slots[count - 1]; }
    // While held, the pool gives out no agent (the game's fast-forward key holds new enemies back).
    void SetHeld(bool held_) { held = held_; }

private:
    bool held = false;
};
