// The headless world for the heavy enemies' tests: one ship in play that they aim at, and helpers to place
// agents.
#pragma once

#include "game/enemies/Agent.h"
#include "game/enemies/AgentManager.h"
#include "game/enemies/AgentState.h"
#include "game/world/MissileManager.h"
#include "game/world/Player.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cstdint>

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

class HeavyAgentTest : public ::testing::Test, public lumora_test::HeadlessWorld
{
protected:
    // A game at the level, with ship 0 in play as a target at the bottom centre.
    void StartGame(std::int32_t level = 0, bool oneHitMode = false)
    {
        world->Start(level, oneHitMode);
        for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
            Ship(i).state = &PlayerState_NotInUse::Instance();
        PlaceShip(1040.0f, 1000.0f, true);
    }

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
};
} // namespace heavy_agent_test
