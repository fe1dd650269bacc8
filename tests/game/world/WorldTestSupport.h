// Simple shot, rock and ship states whose hits can be read back, and the headless world that places them.
#pragma once

#include "game/enemies/Agent.h"
#include "game/enemies/AgentState.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"
#include "game/world/MissileState.h"
#include "game/world/Player.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"
#include "game/assets/GameResources.h"
#include "support/HeadlessWorld.h"

namespace world_test
{
// Sprite sets the doubles use, at the generated art's sizes.
constexpr int shotSet = SpritePlayerShot;
constexpr int rockSet = SpriteRocks;
constexpr int shipSet = SpritePlayerShip;

// A collidable shot flying straight on; each hit is counted in timer, and the damage it took is kept in
// rotation (which only drawing reads).
class TestShotState : public MissileState
{
public:
    static TestShotState& Instance()
    {
        static TestShotState instance;
        return instance;
    }
    void Enter(Missile& missile) override { missile.spriteSet = shotSet; }
    void Update(Missile& missile) override
    {
        if (IsInPlayfield(missile))
            missile.Move();
        else
            missile.Free();
    }
    bool IsCollidable() override { return true; }
    void OnCollision(Missile& missile, Entity&, float damage) override
    {
        missile.timer += 1.0f;
        missile.rotation += damage;
    }
    float GetMass() override { return 1.0f; }
    float GetDamage(Missile&) override { return 100.0f; }
};

// A rock that drifts and bounces; its damage is its hit points. Hits received are summed in attackValue and
// counted in stateTimer; it is never destroyed, so every pass can be observed.
class TestRockState : public AgentState
{
public:
    static TestRockState& Instance()
    {
        static TestRockState instance;
        return instance;
    }
    void Enter(Agent& agent) override { agent.spriteSet = rockSet; }
    void Update(Agent& agent) override { agent.Move(); }
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override { DrawSprite(agent, view, scrollX); }
    bool IsCollidable() override { return true; }
    float GetMass(Agent& agent) override { return 10.0f * agent.scale; }
    float GetDamage(Agent& agent) override { return agent.hitPoints; }
    void Kill(Agent& agent) override { agent.SetState(AgentState_NotInUse::Instance()); }
    bool TakeDamage(Agent& agent, float damage) override
    {
        agent.attackValue += damage;
        agent.stateTimer += 1.0f;
        return false;
    }
};

// A ship that is simply there: in play, collidable, followed by the camera; it moves by its velocity.
class TestShipState : public PlayerState
{
public:
    static TestShipState& Instance()
    {
        static TestShipState instance;
        return instance;
    }
    bool IsInUse() override { return true; }
    bool CanLeave() override { return true; }
    void Enter(Player&) override {}
    void Update(Player& player) override { player.Move(); }
    bool IsCollidable() override { return true; }
    bool IsShipPresent() override { return true; }
};

// Every test builds a fresh world on fresh doubles.
struct WorldFixture : lumora_test::HeadlessWorld
{
    Missile& LaunchShot(MissileManager& pool, float x, float y, float vx = 0.0f, float vy = 0.0f)
    {
        Missile* missile = pool.FindFree();
        missile->Reset();
        missile->x = x;
        missile->y = y;
        missile->SetState(TestShotState::Instance());
        missile->vx = vx;
        missile->vy = vy;
        return *missile;
    }

    // Ship 0 put into play at (x, y) with the plain test state.
    Player& PlaceShip(float x, float y)
    {
        Player& ship = world->GetPlayers().GetPlayer(0);
        ship.state = &TestShipState::Instance();
        ship.spriteSet = shipSet;
        ship.x = x;
        ship.y = y;
        return ship;
    }

    Agent& PlaceRock(AgentManager& pool, float x, float y, float hitPoints, float vx = 0.0f, float vy = 0.0f)
    {
        Agent* agent = pool.GetFreeAgent();
        agent->Reset();
        agent->x = x;
        agent->y = y;
        agent->vx = vx;
        agent->vy = vy;
        agent->hitPoints = hitPoints;
        agent->SetState(TestRockState::Instance());
        return *agent;
    }
};
} // namespace world_test
