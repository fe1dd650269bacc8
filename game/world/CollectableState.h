// Pick-ups: the energy pod and its fade once collected, in the world's collectable pool.
#pragma once

#include "game/world/MissileState.h"

// Drawn towards the ship within 300 units; falls slowly while there is no ship to collect it.
class CollectableState_EnergyPod : public SharedState<CollectableState_EnergyPod, MissileState>
{
public:
    static constexpr float attractionRange = 300.0f;
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    // Only something that collects energy (the ship) takes the pod.
    void OnCollision(Missile& missile, Entity& other, float damage) override;
};

// Fades out over a tenth of a second.
class CollectableState_Disappearing : public SharedState<CollectableState_Disappearing, MissileState>
{
public:
    void Enter(Missile& missile) override;
    void Update(Missile& missile) override;
    void Draw(Missile& missile, lumora::IView& view, float scrollX) override;
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;
};
