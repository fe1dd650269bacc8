// Agent pool: lowest free slot first, and the head-up displays of the agents in it.
#include "game/enemies/AgentManager.h"

#include "engine/system/PerformanceProfiler.h"
#include "game/enemies/AgentState.h"

void AgentManager::DrawHud(lumora::IView& view)
{
    lumora::CodeBlockTimer block("AgentManager hud");
    for (std::uint32_t i = 0; i < count; ++i)
        slots[i].state->DrawHud(slots[i], view);
}

Agent* AgentManager::GetFreeAgent()
{
    if (held)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
        if (slots[i].state == nullptr || !slots[i].state->IsInUse())
            return &slots[i];
    return nullptr;
}
