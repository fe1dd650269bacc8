// The enemies' plasma: plain, mini and homing bullets, their splashes and the muzzle flash, all missiles of
// the "Agent Missiles" pool.
#pragma once

#include "game/world/MissileState_AnimateThenFree.h"

struct PlasmaBulletDesign;

// The plain bullet; the mini bullet is the same shot with its own design numbers.
class AgentShotState_PlasmaBullet : public SharedState<AgentShotState_PlasmaBullet, MissileState>
{
public:
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    // Splashes on what can be hit; vanishes on anything else.
    void OnCollision(Missile& missile, Entity& other, float damage) override;
    float GetMass() override;
    float GetDamage(Missile& missile) override;

protected:
    virtual const PlasmaBulletDesign& Design() const;
};

// Smaller and faster: the mini-interceptors' shot.
class AgentShotState_MiniPlasmaBullet
    : public SharedState<AgentShotState_MiniPlasmaBullet, AgentShotState_PlasmaBullet>
{
protected:
    const PlasmaBulletDesign& Design() const override;
};

// Steers towards the first ship and speeds up without limit; louder as it closes in.
class AgentShotState_PlasmaBulletHoming : public SharedState<AgentShotState_PlasmaBulletHoming, MissileState>
{
public:
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    void OnCollision(Missile& missile, Entity& other, float damage) override;
    float GetMass() override { return 15.0f; }
    float GetDamage(Missile& missile) override;
};

// The splash of a plain or mini bullet: bounces back at half speed while it plays.
class AgentShotState_PlasmaBulletExplosion
    : public SharedState<AgentShotState_PlasmaBulletExplosion, MissileState_AnimateThenFree>
{
public:
    void Enter(Missile& missile) override;

protected:
    const AnimationDesign& Design() const override;
};

// The splash of a homing bullet: bounces back at a quarter of its speed.
class AgentShotState_PlasmaBulletHomingExplosion
    : public SharedState<AgentShotState_PlasmaBulletHomingExplosion, MissileState_AnimateThenFree>
{
public:
    void Enter(Missile& missile) override;

protected:
    const AnimationDesign& Design() const override;
};

class AgentShotState_PlasmaBulletMuzzleFlash
    : public SharedState<AgentShotState_PlasmaBulletMuzzleFlash, MissileState_AnimateThenFree>
{
public:
    void Enter(Missile& missile) override;

protected:
    const AnimationDesign& Design() const override;
};
