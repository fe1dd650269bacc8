// A fixed pool of agents, allocated once; a full pool drops further spawns.
#pragma once

#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/world/IEntityManager.h"

#include <cstdint>
#include <memory>

namespace lumora
{
class IView;
}
class World;

class AgentManager : public IEntityManager
{
public:
    // All agents are built in one block, in world, with the ids firstId onwards.
    AgentManager(World& world, std::uint32_t count, std::uint32_t firstId);

    std::uint32_t GetCount() override { return count; }
    std::uint32_t GetFirstId() override { return firstId; }
    Entity* GetEntity(std::uint32_t index) override;
    Agent& GetAgent(std::uint32_t index) { return agents[index]; }
    // Resets every agent (a new game).
    void ResetAll();

    // Each inside a profiler block named label; free slots are visited too.
    void Update(const char* label);
    void Draw(const char* label, lumora::IView& view, float scrollX);
    void DrawLights(const char* label, lumora::IView& view, float scrollX);
    void DrawHud(lumora::IView& view);

    // The lowest-index free agent; null while new agents are held back or when every slot is in use.
    Agent* GetFreeAgent();
    // While held, the pool gives out no agent (the game's fast-forward key holds new enemies back).
    void SetHeld(bool held_) { held = held_; }
    Agent& GetLastAgent() { return agents[count - 1]; }

    lumora::RandomNumberGenerator& GetRandom() { return random; }

private:
    lumora::RandomNumberGenerator random;
    std::uint32_t count;
    std::uint32_t firstId;
    bool held = false;
    std::unique_ptr<Agent[]> agents;
};
