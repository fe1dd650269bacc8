// The shared, data-free behaviour of an agent, and the state of a free agent slot.
#pragma once

#include "game/world/SharedState.h"

#include <cstdint>

namespace lumora
{
class IView;
}
class Agent;

class AgentState
{
public:
    virtual ~AgentState() = default;
    virtual bool IsInUse() { return true; }
    virtual void Enter(Agent& agent) = 0;
    virtual void Update(Agent& agent) = 0;
    // Default: the agent's sprite.
    virtual void Draw(Agent& agent, lumora::IView& view, float scrollX);
    virtual void DrawLights(Agent&, lumora::IView&, float) {}
    virtual void DrawHud(Agent&, lumora::IView&) {}
    virtual bool IsCollidable() = 0;
    virtual float GetMass(Agent& agent) = 0;
    virtual float GetDamage(Agent& agent) = 0;
    // Switches the agent to its explosion state.
    virtual void Kill(Agent& agent) = 0;
    virtual std::int32_t GetScore(Agent&) { return 0; }
    virtual std::int32_t GetSpriteSet(Agent& agent);
    virtual float GetFrame(Agent& agent);
    virtual float GetScale(Agent& agent);
    // Boss attack commands; other states ignore them.
    virtual void SynchronisedAttack(Agent&, std::uint32_t) {}
    // Lowers hitPoints (never below 0) for a non-negative damage; true when hitPoints <= 0.
    virtual bool TakeDamage(Agent& agent, float damage);
};

// A state's instance as a plain AgentState, for the design rows' lists of next states.
template <class State> AgentState& StateOf()
{
    return State::Instance();
}

class AgentState_NotInUse : public SharedState<AgentState_NotInUse, AgentState>
{
public:
    bool IsInUse() override { return false; }
    void Enter(Agent&) override {}
    void Update(Agent&) override {}
    void Draw(Agent&, lumora::IView&, float) override {}
    bool IsCollidable() override { return false; }
    float GetMass(Agent&) override { return 0.0f; }
    float GetDamage(Agent&) override { return 0.0f; }
    void Kill(Agent&) override {}
};
