// The interceptor and mini-interceptor states: one design in two sizes that dive firing plasma, then either
// flip and climb out of the top or spin off sideways.
#pragma once

#include "game/enemies/AgentState.h"

struct InterceptorDesign;

// The two sizes, and the phases of the flight every flying interceptor state is one of.
enum class InterceptorSize
{
    Interceptor,
    MiniInterceptor,
};

enum class InterceptorPhase
{
    // Dives at the spawner's velocity, banking, until it reaches turnY.
    FlyingDown,
    // The half loop at the bottom of the dive.
    Flip,
    // The roll after the half loop.
    Spin,
    // Climbs out of the top of the playfield.
    FlyingUp,
    // Dives, then spins off to one side until it leaves the playfield.
    SpinOffSideways,
};

// The flying states of both sizes: the phase picks the code, the size its design numbers.
class AgentState_InterceptorFamily_BASE : public AgentState
{
public:
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    bool IsCollidable() override { return true; }
    float GetMass(Agent&) override { return 60.0f; }
    // Ramming the ship deals the interceptor's remaining energy.
    float GetDamage(Agent& agent) override;
    std::int32_t GetScore(Agent&) override;
    void Kill(Agent& agent) override;

protected:
    virtual InterceptorSize Size() const = 0;
    virtual InterceptorPhase Phase() const = 0;

private:
    const InterceptorDesign& Design() const;
};

// The table of sizes and phases: each state is a row with its own name and its single instance.
template <class Self, InterceptorSize size, InterceptorPhase phase>
class AgentState_InterceptorFamily_Row : public SharedState<Self, AgentState_InterceptorFamily_BASE>
{
protected:
    InterceptorSize Size() const override { return size; }
    InterceptorPhase Phase() const override { return phase; }
};

class AgentState_Interceptor_FlyingDown final
    : public AgentState_InterceptorFamily_Row<AgentState_Interceptor_FlyingDown, InterceptorSize::Interceptor,
                                              InterceptorPhase::FlyingDown>
{
};

class AgentState_Interceptor_FlyingUp_Flip final
    : public AgentState_InterceptorFamily_Row<AgentState_Interceptor_FlyingUp_Flip,
                                              InterceptorSize::Interceptor, InterceptorPhase::Flip>
{
};

class AgentState_Interceptor_FlyingUp_Spin final
    : public AgentState_InterceptorFamily_Row<AgentState_Interceptor_FlyingUp_Spin,
                                              InterceptorSize::Interceptor, InterceptorPhase::Spin>
{
};

class AgentState_Interceptor_FlyingUp final
    : public AgentState_InterceptorFamily_Row<AgentState_Interceptor_FlyingUp, InterceptorSize::Interceptor,
                                              InterceptorPhase::FlyingUp>
{
};

class AgentState_Interceptor_SpinOffSideways final
    : public AgentState_InterceptorFamily_Row<AgentState_Interceptor_SpinOffSideways,
                                              InterceptorSize::Interceptor, InterceptorPhase::SpinOffSideways>
{
};

class AgentState_MiniInterceptor_FlyingDown final
    : public AgentState_InterceptorFamily_Row<AgentState_MiniInterceptor_FlyingDown,
                                              InterceptorSize::MiniInterceptor, InterceptorPhase::FlyingDown>
{
};

class AgentState_MiniInterceptor_FlyingUp_Flip final
    : public AgentState_InterceptorFamily_Row<AgentState_MiniInterceptor_FlyingUp_Flip,
                                              InterceptorSize::MiniInterceptor, InterceptorPhase::Flip>
{
};

class AgentState_MiniInterceptor_FlyingUp_Spin final
    : public AgentState_InterceptorFamily_Row<AgentState_MiniInterceptor_FlyingUp_Spin,
                                              InterceptorSize::MiniInterceptor, InterceptorPhase::Spin>
{
};

class AgentState_MiniInterceptor_FlyingUp final
    : public AgentState_InterceptorFamily_Row<AgentState_MiniInterceptor_FlyingUp,
                                              InterceptorSize::MiniInterceptor, InterceptorPhase::FlyingUp>
{
};

class AgentState_MiniInterceptor_SpinOffSideways final
    : public AgentState_InterceptorFamily_Row<AgentState_MiniInterceptor_SpinOffSideways,
                                              InterceptorSize::MiniInterceptor,
                                              InterceptorPhase::SpinOffSideways>
{
};

// The explosions of both sizes drift to a stop while their animation plays, then free the slot.
class AgentState_InterceptorFamily_Explosion : public AgentState
{
public:
    void Update(Agent& agent) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return false; }
    float GetMass(Agent&) override { return 0.0f; }
    float GetDamage(Agent&) override { return 0.0f; }
    void Kill(Agent&) override {}
};

class AgentState_Interceptor_Explosion
    : public SharedState<AgentState_Interceptor_Explosion, AgentState_InterceptorFamily_Explosion>
{
public:
    void Enter(Agent& agent) override;
};

class AgentState_MiniInterceptor_Explosion
    : public SharedState<AgentState_MiniInterceptor_Explosion, AgentState_InterceptorFamily_Explosion>
{
public:
    void Enter(Agent& agent) override;
};
