// The ship's weapons: the twin bullet, the muzzle flash, the small burst of a spent shot, and the piercing,
// splitting bomb.
#pragma once

#include "game/world/MissileState_AnimateThenFree.h"

// The cannon shot: flies straight up and is spent by its first hit.
class PlayerShotState_TwinBullet : public SharedState<PlayerShotState_TwinBullet, MissileState>
{
public:
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    void OnCollision(Missile& missile, Entity& other, float damage) override;
    float GetMass() override { return 1.0f; }
    float GetDamage(Missile&) override { return 100.0f; }
};

// The flash at the guns; it sticks to the ship for its six frames.
class PlayerShotState_MuzzleFlash
    : public SharedState<PlayerShotState_MuzzleFlash, MissileState_AnimateThenFree>
{
public:
    void Enter(Missile& missile) override;

protected:
    const AnimationDesign& Design() const override;
    void Steer(Missile& missile) const override;
};

// The small burst a spent bullet or bomb turns into.
class PlayerShotState_TwinBulletExplosion
    : public SharedState<PlayerShotState_TwinBulletExplosion, MissileState_AnimateThenFree>
{
public:
    void Enter(Missile& missile) override;

protected:
    const AnimationDesign& Design() const override;
};

// The charged bomb; its timer is its power. It pierces what it hits, losing power, and splits while strong.
class PlayerShotState_Blast : public SharedState<PlayerShotState_Blast, MissileState>
{
public:
    // Full charge gives this much power.
    static constexpr float maxPower = 2100.0f;

    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    void OnCollision(Missile& missile, Entity& other, float damage) override;
    float GetDamage(Missile& missile) override;
};
