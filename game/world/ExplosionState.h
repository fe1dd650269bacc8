// Explosions and smoke: the states of the world's explosion pool.
#pragma once

#include "game/world/MissileState_AnimateThenFree.h"

// The standard explosion.
class ExplosionState_Exploding : public SharedState<ExplosionState_Exploding, MissileState_AnimateThenFree>
{
protected:
    const AnimationDesign& Design() const override;
};

// Dark smoke, drawn 38 % opaque.
class ExplosionState_Burning : public SharedState<ExplosionState_Burning, MissileState_AnimateThenFree>
{
public:
    void Draw(Missile& missile, lumora::IView& view, float scrollX) override;

protected:
    const AnimationDesign& Design() const override;
};

// A rock bursting.
class ExplosionState_ExplosionRock
    : public SharedState<ExplosionState_ExplosionRock, MissileState_AnimateThenFree>
{
protected:
    const AnimationDesign& Design() const override;
};
