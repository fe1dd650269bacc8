// Agent pool: lowest free slot first, linear scans, no allocation after construction.
#include "game/enemies/AgentManager.h"

#include "engine/system/PerformanceProfiler.h"
#include "engine/input/IControlStatesFixed.h"
#include "engine/frame/IGameServices.h"
#include "engine/input/FixedControlTable.h"
#include "game/enemies/AgentState.h"
#include "game/world/World.h"

AgentManager::AgentManager(std::uint32_t count) : count(count), agents(new Agent[count])
{
}

Entity* AgentManager::GetEntity(std::uint32_t index)
{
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
    // Holding F1 keeps new enemies back (to look at a busy scene, or reach the bosses sooner).
    lumora::IControlStatesFixed* controls = World::Get().GetServices().GetControlStates();
    if (controls != nullptr && controls->IsDown(lumora::FixedControlCode::F1))
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
        if (agents[i].state == nullptr || !agents[i].state->IsInUse())
            return &agents[i];
    return nullptr;
}
