// Agent pool: lowest free slot first, linear scans, no allocation after construction.
#include "game/enemies/AgentManager.h"

#include "engine/system/PerformanceProfiler.h"
#include "game/enemies/AgentState.h"

// Every slot is given the world here, before any spawn, so GetWorld's assertion holds for all of
// them. count stays fixed for the life of the pool.
AgentManager::AgentManager(World& world, std::uint32_t count, std::uint32_t firstId)
    : count(count), firstId(firstId), agents(new Agent[count])
{
    for (std::uint32_t i = 0; i < count; ++i)
        agents[i].SetWorld(world);
}

Entity* AgentManager::GetEntity(std::uint32_t index)
{
    // Out-of-range indexes return null. GetAgent does no such check.
    return index < count ? &agents[index] : nullptr;
}

void AgentManager::ResetAll()
{
    for (std::uint32_t i = 0; i < count; ++i)
        agents[i].Reset();
}

void AgentManager::Update(const char* label)
{
    lumora::CodeBlockTimer block(label);
    // Free slots are updated too; their not-in-use state is what decides that they do nothing.
    for (std::uint32_t i = 0; i < count; ++i)
        agents[i].Update();
}

void AgentManager::Draw(const char* label, lumora::IView& view, float scrollX)
{
    lumora::CodeBlockTimer block(label);
    for (std::uint32_t i = 0; i < count; ++i)
        agents[i].Draw(view, scrollX);
}

void AgentManager::DrawLights(const char* label, lumora::IView& view, float scrollX)
{
    lumora::CodeBlockTimer block(label);
    for (std::uint32_t i = 0; i < count; ++i)
        agents[i].DrawLights(view, scrollX);
}

void AgentManager::DrawHud(lumora::IView& view)
{
    lumora::CodeBlockTimer block("AgentManager hud");
    for (std::uint32_t i = 0; i < count; ++i)
        agents[i].state->DrawHud(agents[i], view);
}

Agent* AgentManager::GetFreeAgent()
{
    // While held, no agent is handed out, even if slots are free.
    if (held)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
        if (agents[i].state == nullptr || !agents[i].state->IsInUse())
            return &agents[i];
    return nullptr;
}
