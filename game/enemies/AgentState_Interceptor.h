// The interceptor and mini-interceptor states: one design in two sizes that dive firing plasma, then either
// flip and climb out of the top or spin off sideways.
#pragma once

#include "game/enemies/AgentState.h"

struct InterceptorDesign;

// The flying states of both sizes share their slots; each size supplies its own design numbers.
class AgentState_InterceptorFamily_BASE : public AgentState
{
public:
    bool IsCollidable() override { return true; }
    float GetMass(Agent&) override { return 60.0f; }
    // Ramming the ship deals the interceptor's remaining energy.
    float GetDamage(Agent& agent) override;
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    std::int32_t GetScore(Agent&) override;
    void Kill(Agent& agent) override;

protected:
    virtual const InterceptorDesign& Design() const = 0;
};

class AgentState_Interceptor_BASE : public AgentState_InterceptorFamily_BASE
{
protected:
    const InterceptorDesign& Design() const override;
};

class AgentState_MiniInterceptor_BASE : public AgentState_InterceptorFamily_BASE
{
protected:
    const InterceptorDesign& Design() const override;
};

// Dives at the spawner's velocity, banking, until it reaches turnY.
class AgentState_Interceptor_FlyingDown : public AgentState_Interceptor_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Interceptor_FlyingDown>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// The half loop at the bottom of the dive.
class AgentState_Interceptor_FlyingUp_Flip : public AgentState_Interceptor_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Interceptor_FlyingUp_Flip>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// The roll after the half loop.
class AgentState_Interceptor_FlyingUp_Spin : public AgentState_Interceptor_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Interceptor_FlyingUp_Spin>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// Climbs out of the top of the playfield.
class AgentState_Interceptor_FlyingUp : public AgentState_Interceptor_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Interceptor_FlyingUp>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// Dives, then spins off to one side until it leaves the playfield.
class AgentState_Interceptor_SpinOffSideways : public AgentState_Interceptor_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Interceptor_SpinOffSideways>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// Dives at the spawner's velocity, banking, until it reaches turnY.
class AgentState_MiniInterceptor_FlyingDown : public AgentState_MiniInterceptor_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_MiniInterceptor_FlyingDown>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// The half loop at the bottom of the dive.
class AgentState_MiniInterceptor_FlyingUp_Flip : public AgentState_MiniInterceptor_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_MiniInterceptor_FlyingUp_Flip>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// The roll after the half loop.
class AgentState_MiniInterceptor_FlyingUp_Spin : public AgentState_MiniInterceptor_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_MiniInterceptor_FlyingUp_Spin>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// Climbs out of the top of the playfield.
class AgentState_MiniInterceptor_FlyingUp : public AgentState_MiniInterceptor_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_MiniInterceptor_FlyingUp>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// Dives, then spins off to one side until it leaves the playfield.
class AgentState_MiniInterceptor_SpinOffSideways : public AgentState_MiniInterceptor_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_MiniInterceptor_SpinOffSideways>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// The explosions of both sizes drift to a stop while their animation plays, then free the slot.
class AgentState_InterceptorFamily_Explosion : public AgentState
{
public:
    void Update(Agent& agent) override;
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return false; }
    float GetMass(Agent&) override { return 0.0f; }
    float GetDamage(Agent&) override { return 0.0f; }
    void Kill(Agent&) override {}
};

class AgentState_Interceptor_Explosion : public AgentState_InterceptorFamily_Explosion
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Interceptor_Explosion>(); }
    void Enter(Agent& agent) override;
};

class AgentState_MiniInterceptor_Explosion : public AgentState_InterceptorFamily_Explosion
{
public:
    static auto& Instance() { return SharedInstance<AgentState_MiniInterceptor_Explosion>(); }
    void Enter(Agent& agent) override;
};
