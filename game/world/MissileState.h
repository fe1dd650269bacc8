// The shared, data-free behaviour of a missile, and the state of a free pool slot.
#pragma once

#include "game/world/SharedState.h"

namespace lumora
{
class IView;
}
class Entity;
class Missile;

// One instance per concrete class; every per-missile value lives in the missile. The defaults are the ones
// nearly every concrete state takes: in use, drawn as its sprite, no lights, not collidable, no mass, no
// damage.
class MissileState
{
public:
    virtual ~MissileState() = default;
    virtual bool IsInUse() { return true; }
    virtual void Enter(Missile& missile) = 0;
    virtual void Update(Missile& missile) = 0;
    virtual void Draw(Missile& missile, lumora::IView& view, float scrollX);
    virtual void DrawLights(Missile&, lumora::IView&, float) {}
    virtual bool IsCollidable() { return false; }
    virtual void OnCollision(Missile&, Entity&, float) {}
    virtual float GetMass() { return 0.0f; }
    virtual float GetDamage(Missile&) { return 0.0f; }
};

class MissileState_NotInUse : public SharedState<MissileState_NotInUse, MissileState>
{
public:
    bool IsInUse() override { return false; }
    void Enter(Missile&) override {}
    void Update(Missile&) override {}
    void Draw(Missile&, lumora::IView&, float) override {}
};
