// The Dreadnought, the final boss: it hovers like the Destroyer and, on the script's commands, launches
// fighters from its flanks, charges, pours gunfire straight down, withdraws to repair and finally dives.
#pragma once

#include "game/enemies/AgentState.h"
#include "game/enemies/AgentState_Wreck_BASE.h"

// Energy on arrival and the energy bar's full mark.
constexpr float dreadnoughtHitPoints = 63000.0f;
// Energy gained per frame while withdrawn above the screen.
constexpr float dreadnoughtRepairPerFrame = 63.0f;
// Repair targets of the withdrawal commands 5 (half) and 6 (a quarter).
constexpr float dreadnoughtRepairHalf = 31500.0f;
constexpr float dreadnoughtRepairQuarter = 15750.0f;
// A fireTimer this long silences the homing fire until a state's Enter sets it again.
constexpr float dreadnoughtSilentFireTimer = 1000.0f;

// Slots shared by the eight flying states.
class AgentState_Dreadnought_BASE : public AgentState
{
public:
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawHud(Agent& agent, lumora::IView& view) override;
    bool IsCollidable() override { return true; }
    float GetMass(Agent&) override { return 10000.0f; }
    float GetDamage(Agent& agent) override;
    void Kill(Agent& agent) override;
    std::int32_t GetScore(Agent& agent) override;
    // The script's commands 0 to 8.
    void SynchronisedAttack(Agent& agent, std::uint32_t kind) override;
    // Lowers the energy and flashes the lights, but never reports a kill.
    bool TakeDamage(Agent& agent, float damage) override;

    // A mini-interceptor from the left (right = false) or right flank; silences the homing fire either way.
    static void LaunchFighter(Agent& agent, bool right);

protected:
    static void FadeGlow(Agent& agent);
    // Bursts of two homing bullets; f scales the pause between bursts.
    static void Fire(Agent& agent, float f);
    // Burning puffs while the energy is low, every other frame.
    static void Smoke(Agent& agent);
    static void EngineSound(Agent& agent);
    static void Bank(Agent& agent);
    // Smoke, engine sound and banking: the end of most updates, after the glow and any firing.
    static void Finish(Agent& agent);
    // Steers vx towards the first ship by amount, or slows it by 0.1 A without a target.
    static void SteerSideways(Agent& agent, float amount);
};

class AgentState_Dreadnought_FlyingUp : public AgentState_Dreadnought_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Dreadnought_FlyingUp>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_Flip : public AgentState_Dreadnought_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Dreadnought_Flip>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_Hovering : public AgentState_Dreadnought_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Dreadnought_Hovering>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_ChargeAttack : public AgentState_Dreadnought_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Dreadnought_ChargeAttack>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_ChargeAttackFinal : public AgentState_Dreadnought_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Dreadnought_ChargeAttackFinal>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    // The one state in which the Dreadnought can be destroyed.
    bool TakeDamage(Agent& agent, float damage) override;
};

class AgentState_Dreadnought_GameOverExit : public AgentState_Dreadnought_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Dreadnought_GameOverExit>(); }
    void Enter(Agent&) override {}
    void Update(Agent& agent) override;
};

// Climbs above the screen firing, then hangs there repairing up to phaseTimer.
class AgentState_Dreadnought_Retreat : public AgentState_Dreadnought_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Dreadnought_Retreat>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// Descends to mid-screen firing 13 salvos straight down from its two cannons.
class AgentState_Dreadnought_FiringAttack : public AgentState_Dreadnought_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Dreadnought_FiringAttack>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_Dying : public AgentState_Wreck_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Dreadnought_Dying>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawHud(Agent& agent, lumora::IView& view) override;
};

// The final blast: ends the level as won.
class AgentState_Dreadnought_Explosion : public AgentState_Wreck_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Dreadnought_Explosion>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
};
