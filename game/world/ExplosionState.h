// Explosions and smoke: the states of the world's explosion pool.
#pragma once

#include "game/world/MissileState_AnimateThenFree.h"

// The standard explosion.
class ExplosionState_Exploding : public MissileState_AnimateThenFree
{
public:
    static ExplosionState_Exploding& Instance();

protected:
    const AnimationDesign& Design() const override;
};

// Dark smoke, drawn 38 % opaque.
class ExplosionState_Burning : public MissileState_AnimateThenFree
{
public:
    static ExplosionState_Burning& Instance();
    void Draw(Missile& missile, lumora::IView& view, float scrollX) override;

protected:
    const AnimationDesign& Design() const override;
};

// A rock bursting.
class ExplosionState_ExplosionRock : public MissileState_AnimateThenFree
{
public:
    static ExplosionState_ExplosionRock& Instance();

protected:
    const AnimationDesign& Design() const override;
};
