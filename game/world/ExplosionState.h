// Explosions and smoke: the states of the world's explosion pool.
#pragma once

#include "game/world/MissileState.h"

// The standard explosion.
class ExplosionState_Exploding : public MissileState
{
public:
    static auto& Instance() { return SharedInstance<ExplosionState_Exploding>(); }
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;
};

// Dark smoke, drawn 38 % opaque.
class ExplosionState_Burning : public MissileState
{
public:
    static auto& Instance() { return SharedInstance<ExplosionState_Burning>(); }
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void Draw(Missile& missile, lumora::IView& view, float scrollX) override;
};

// A rock bursting.
class ExplosionState_ExplosionRock : public MissileState
{
public:
    static auto& Instance() { return SharedInstance<ExplosionState_ExplosionRock>(); }
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;
};
