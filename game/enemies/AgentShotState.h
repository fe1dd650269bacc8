// The enemies' plasma: plain, mini and homing bullets, their splashes and the muzzle flash, all missiles of
// the "Agent Missiles" pool.
#pragma once

#include "game/world/MissileState_AnimateThenFree.h"

struct PlasmaBulletDesign;

// The plain bullet; the mini bullet is the same shot with its own design numbers.
class AgentShotState_PlasmaBullet : public MissileState
{
public:
    static AgentShotState_PlasmaBullet& Instance();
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
class AgentShotState_MiniPlasmaBullet : public AgentShotState_PlasmaBullet
{
public:
    static AgentShotState_MiniPlasmaBullet& Instance();

protected:
    const PlasmaBulletDesign& Design() const override;
};

// Steers towards the first ship and speeds up without limit; louder as it closes in.
class AgentShotState_PlasmaBulletHoming : public MissileState
{
public:
    static AgentShotState_PlasmaBulletHoming& Instance();
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    void OnCollision(Missile& missile, Entity& other, float damage) override;
    float GetMass() override { return 15.0f; }
    float GetDamage(Missile& missile) override;
};

// The splash of a plain or mini bullet: bounces back at half speed while it plays.
class AgentShotState_PlasmaBulletExplosion : public MissileState_AnimateThenFree
{
public:
    static AgentShotState_PlasmaBulletExplosion& Instance();
    void Enter(Missile& missile) override;

protected:
    const AnimationDesign& Design() const override;
};

// The splash of a homing bullet: bounces back at a quarter of its speed.
class AgentShotState_PlasmaBulletHomingExplosion : public MissileState_AnimateThenFree
{
public:
    static AgentShotState_PlasmaBulletHomingExplosion& Instance();
    void Enter(Missile& missile) override;

protected:
    const AnimationDesign& Design() const override;
};

class AgentShotState_PlasmaBulletMuzzleFlash : public MissileState_AnimateThenFree
{
public:
    static AgentShotState_PlasmaBulletMuzzleFlash& Instance();
    void Enter(Missile& missile) override;

protected:
    const AnimationDesign& Design() const override;
};
