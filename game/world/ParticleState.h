// Debris, fire and exhaust: the particle states, all living in the world's shrapnel pool.
#pragma once

#include "game/world/MissileState_AnimateThenFree.h"

// A small fireball flung out in a random direction.
class ParticleState_FireballTiny
    : public SharedState<ParticleState_FireballTiny, MissileState_AnimateThenFree>
{
public:
    void Enter(Missile& missile) override;
    float GetMass() override { return 20.0f; }

protected:
    const AnimationDesign& Design() const override;
};

// What a shrapnel piece turns into: a fireball where it was.
class ParticleState_ShrapnelExplosion
    : public SharedState<ParticleState_ShrapnelExplosion, ParticleState_FireballTiny>
{
public:
    void Enter(Missile& missile) override;

protected:
    const AnimationDesign& Design() const override;
};

// A spinning piece of debris that bursts into a fireball after 2.5 seconds or on any hit.
class ParticleState_Shrapnel : public SharedState<ParticleState_Shrapnel, MissileState>
{
public:
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    bool IsCollidable() override { return true; }
    void OnCollision(Missile& missile, Entity& other, float damage) override;
    float GetMass() override { return 20.0f; }
};

// Debris placed on the exploding sprite's outline, flying outward from its handle.
class ParticleState_ShrapnelShipShaped
    : public SharedState<ParticleState_ShrapnelShipShaped, ParticleState_Shrapnel>
{
public:
    static constexpr int candidatePoints = 5;
    void Enter(Missile& missile) override;
};

// Rock debris: brown, shrinking as it ages.
class ParticleState_RockShrapnel : public SharedState<ParticleState_RockShrapnel, MissileState>
{
public:
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void Draw(Missile& missile, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    void OnCollision(Missile& missile, Entity& other, float damage) override;
    float GetMass() override { return 20.0f; }
};

// Engine exhaust; the ship sets its speed, frame, animation step (timer) and place after launch.
class ParticleState_PlayerJet : public SharedState<ParticleState_PlayerJet, MissileState_AnimateThenFree>
{
public:
    void Enter(Missile& missile) override;
    float GetMass() override { return 20.0f; }

protected:
    const AnimationDesign& Design() const override;
    float Step(Missile& missile) const override;
    void Steer(Missile& missile) const override;
};

// A falling spark; sprite set 15 glows green, 16 (set by its launcher) orange.
class ParticleState_Firework : public SharedState<ParticleState_Firework, MissileState_AnimateThenFree>
{
public:
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;

protected:
    const AnimationDesign& Design() const override;
    void Steer(Missile& missile) const override;
};
