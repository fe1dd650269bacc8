// The Destroyer, the first boss: rising, turning over, hovering and firing bursts, charging on command,
// and destructible only in its final dive.
#pragma once

#include "game/enemies/AgentState.h"
#include "game/enemies/AgentState_Wreck_BASE.h"

// Energy on arrival and the energy bar's full and low marks.
constexpr float destroyerHitPoints = 25200.0f;
constexpr float bossLowHitPoints = 2100.0f;
// A ship that rams a boss is destroyed whatever its shields.
constexpr float bossRamDamage = 1000000.0f;
// The final dive always leaves the ship at least this much damage to deal.
constexpr float bossFinalDiveHitPoints = 500.0f;

// Slots shared by the six flying states.
class AgentState_Destroyer_BASE : public AgentState
{
public:
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawHud(Agent& agent, lumora::IView& view) override;
    bool IsCollidable() override { return true; }
    float GetMass(Agent&) override { return 240.0f; }
    float GetDamage(Agent&) override { return bossRamDamage; }
    void Kill(Agent& agent) override;
    std::int32_t GetScore(Agent& agent) override;
    // Kind 1 starts the final dive; any other kind a charge. Interrupts whatever the Destroyer is doing.
    void SynchronisedAttack(Agent& agent, std::uint32_t kind) override;
    // Lowers the energy and flashes the lights, but never reports a kill.
    bool TakeDamage(Agent& agent, float damage) override;

protected:
    // The lights fade by 4 per frame.
    static void FadeGlow(Agent& agent);
    // Bursts of three plain plasma bullets; f scales the pause between bursts. Ends with the damage smoke.
    static void Fire(Agent& agent, float f);
    static void EngineSound(Agent& agent);
    static void Bank(Agent& agent);
};

class AgentState_Destroyer_FlyingUp : public AgentState_Destroyer_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Destroyer_FlyingUp>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_Flip : public AgentState_Destroyer_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Destroyer_Flip>(); }
    void Enter(Agent&) override {}
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_Hovering : public AgentState_Destroyer_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Destroyer_Hovering>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_ChargeAttack : public AgentState_Destroyer_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Destroyer_ChargeAttack>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_ChargeAttackFinal : public AgentState_Destroyer_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Destroyer_ChargeAttackFinal>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    // The one state in which the Destroyer can be destroyed.
    bool TakeDamage(Agent& agent, float damage) override;
};

class AgentState_Destroyer_GameOverExit : public AgentState_Destroyer_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Destroyer_GameOverExit>(); }
    void Enter(Agent&) override {}
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_Dying : public AgentState_Wreck_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Destroyer_Dying>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    // Darkens towards a quarter of its brightness as the dying time runs out.
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawHud(Agent& agent, lumora::IView& view) override;
};

class AgentState_Destroyer_Explosion : public AgentState_Wreck_BASE
{
public:
    static auto& Instance() { return SharedInstance<AgentState_Destroyer_Explosion>(); }
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
};
