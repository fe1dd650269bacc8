// A short-lived pooled object (shot, particle, explosion, collectable) whose behaviour is its state.
#pragma once

#include "game/world/Entity.h"

class MissileState;

class Missile : public Entity
{
public:
    Missile();

    // As Entity, and parent null, state not in use, timer 0.
    void Reset() override;
    Entity* GetParent() override;
    // Passed on to the parent (a shot credits its ship).
    void AddScore(std::uint32_t points) override;
    void Update() override;
    void Draw(lumora::IView& view, float scrollX) override;
    void DrawLights(lumora::IView& view, float scrollX) override;
    bool IsCollidable() override;
    void OnCollision(Entity& other, float damage) override;
    float GetMass() override;
    float GetDamage() override;

    // Points at newState and calls its Enter.
    void SetState(MissileState& newState);
    // Returns the missile to its pool.
    void Free();
    bool IsInUse() const;

    // Not owned; may be null.
    Entity* parent = nullptr;
    // Never null.
    MissileState* state;
    // Scratch value owned by the current state (often a lifetime in seconds).
    float timer = 0.0f;
};
