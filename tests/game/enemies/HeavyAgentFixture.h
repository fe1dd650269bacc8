// A world stepped without a window for the heavy enemies' tests: sprite sizes of the sets they use, one ship
// in play that they aim at, and helpers to place agents and count pool slots.
#pragma once

#include "game/enemies/Agent.h"
#include "game/enemies/AgentManager.h"
#include "game/enemies/AgentState.h"
#include "game/world/MissileManager.h"
#include "game/world/Player.h"
#include "game/world/PlayerState.h"
#include "game/world/World.h"
#include "support/FakeGameServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace heavy_agent_test
{
// A ship in play that the enemies aim at and can hit.
class ShipAsTarget : public PlayerState
{
public:
    static ShipAsTarget& Instance()
    {
        static ShipAsTarget instance;
        return instance;
    }
    bool IsInUse() override { return true; }
    bool CanLeave() override { return true; }
    void Enter(Player&) override {}
    void Update(Player&) override {}
    bool IsCollidable() override { return true; }
    bool IsShipPresent() override { return true; }
};

// A ship in play that cannot be aimed at (as while it flies in after a loss).
class ShipUntouchable : public ShipAsTarget
{
public:
    static ShipUntouchable& Instance()
    {
        static ShipUntouchable instance;
        return instance;
    }
    bool IsCollidable() override { return false; }
};

class HeavyAgentTest : public ::testing::Test
{
protected:
    HeavyAgentTest()
    {
        lumora_test::FakeSpriteResource& sprites = services.sprites;
        sprites.AddSet(12, 50, 160, 128); // bomber
        sprites.AddSet(13, 83, 300, 260); // Destroyer
        sprites.AddSet(14, 83, 320, 256); // Dreadnought
        sprites.AddSet(11, 132, 64, 64);  // mini-interceptor
        sprites.AddSet(15, 10, 16, 16);   // plasma
        sprites.AddSet(16, 10, 16, 16);   // homing plasma
        sprites.AddSet(18, 46, 128, 128); // explosion
        sprites.AddSet(23, 240, 100, 80); // rocks
        sprites.AddSet(24, 5, 48, 64);    // gun turret
        services.UseSpriteResource(&services.sprites);
        world = std::make_unique<World>(services);
    }

    // A game at the level, with ship 0 in play as a target at the bottom centre.
    void StartGame(std::int32_t level = 0, bool oneHitMode = false)
    {
        world->Start(level, oneHitMode);
        for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
            Ship(i).state = &PlayerState_NotInUse::Instance();
        PlaceShip(1040.0f, 1000.0f, true);
    }

    Player& Ship(std::uint32_t index = 0) { return world->GetPlayers().GetPlayer(index); }
    void PlaceShip(float x, float y, bool target)
    {
        Player& ship = Ship();
        ship.x = x;
        ship.y = y;
        ship.state =
            target ? static_cast<PlayerState*>(&ShipAsTarget::Instance()) : &ShipUntouchable::Instance();
    }
    void RemoveShips()
    {
        for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
            Ship(i).state = &PlayerState_NotInUse::Instance();
    }

    // A free slot of the pool, reset, placed and entered into state.
    Agent& Place(AgentManager& pool, AgentState& state, float x, float y, float vx = 0.0f, float vy = 0.0f)
    {
        Agent* agent = pool.GetFreeAgent();
        EXPECT_NE(agent, nullptr);
        agent->Reset();
        agent->x = x;
        agent->y = y;
        agent->vx = vx;
        agent->vy = vy;
        agent->SetState(state);
        return *agent;
    }
    // The last agent slot, where the bosses live.
    Agent& PlaceBoss(AgentState& state, float x, float y, float vx = 0.0f, float vy = 0.0f)
    {
        Agent& boss = world->GetAgents().GetLastAgent();
        boss.Reset();
        boss.x = x;
        boss.y = y;
        boss.vx = vx;
        boss.vy = vy;
        boss.SetState(state);
        return boss;
    }

    static std::uint32_t InUse(AgentManager& pool)
    {
        std::uint32_t n = 0;
        for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
            if (pool.GetAgent(i).state->IsInUse())
                ++n;
        return n;
    }
    static std::uint32_t InUse(MissileManager& pool)
    {
        std::uint32_t n = 0;
        for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
            if (pool.GetMissile(i).IsInUse())
                ++n;
        return n;
    }
    // Missiles of the pool now in state.
    static std::uint32_t InState(MissileManager& pool, const MissileState& state)
    {
        std::uint32_t n = 0;
        for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
            if (pool.GetMissile(i).state == &state)
                ++n;
        return n;
    }

    // Runs the agent's updates until its state changes or the limit is reached; the number of updates run.
    static int UpdateUntilStateChanges(Agent& agent, int limit)
    {
        AgentState* before = agent.state;
        for (int i = 1; i <= limit; ++i)
        {
            agent.Update();
            if (agent.state != before)
                return i;
        }
        return limit + 1;
    }

    lumora_test::FakeGameServices services;
    std::unique_ptr<World> world;
};
} // namespace heavy_agent_test
