// The bomber: a heavy ship weaving down the screen firing homing plasma, dropping an energy pod when
// destroyed.
#pragma once

#include "game/enemies/AgentState.h"
#include "game/enemies/AgentState_Wreck_BASE.h"

constexpr float bomberHitPoints = 2000.0f;

class AgentState_Bomber_BASE : public AgentState
{
public:
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    float GetMass(Agent&) override { return 300.0f; }
    float GetDamage(Agent& agent) override;
    // Drops an energy pod when a collectable slot is free, then explodes.
    void Kill(Agent& agent) override;
    std::int32_t GetScore(Agent& agent) override;
    // Flashes the lights, weaker as the bomber wears down, then the base rule.
    bool TakeDamage(Agent& agent, float damage) override;
};

class AgentState_Bomber_FlyingDown : public SharedState<AgentState_Bomber_FlyingDown, AgentState_Bomber_BASE>
{
public:
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Bomber_Explosion : public SharedState<AgentState_Bomber_Explosion, AgentState_Wreck_BASE>
{
public:
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
};
