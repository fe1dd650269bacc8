// The gun turret: a cannon on a large rock that descends with the rock fields, tracks the ship and fires
// three-shot bursts; its rock breaks apart when it is destroyed.
#pragma once

#include "game/enemies/AgentState.h"

constexpr float gunTurretHitPoints = 120.0f;
// The rock base's frame and scale; its fragments split from this scale.
constexpr int gunTurretBaseFrame = 40;
constexpr float gunTurretBaseScale = 2.8f;

class AgentState_GunTurret : public SharedState<AgentState_GunTurret, AgentState>
{
public:
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    // The rock base first, then the turret whose barrel shows its rotation.
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    float GetMass(Agent&) override { return 2000.0f; }
    float GetDamage(Agent& agent) override;
    std::int32_t GetScore(Agent& agent) override;
    // The base breaks into three rocks and the turret is freed at once.
    void Kill(Agent& agent) override;
};
