// Rocks: tumbling hazards of the rock pool that split into three smaller rocks when shot.
#pragma once

#include "game/assets/GameResources.h"
#include "game/enemies/AgentState.h"

// The rock sprite set holds three shapes of this many rotation frames each.
constexpr int rockFramesPerShape = 80;
constexpr SpriteSetId rockSpriteSet = SpriteRocks;
// Hit points per unit of scale.
constexpr float rockHitPointsPerScale = 25.0f;

class EnemyContext;

class AgentState_Rock : public SharedState<AgentState_Rock, AgentState>
{
public:
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    // Tinted by size: small rocks redder, large ones paler.
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    float GetMass(Agent& agent) override;
    // Small fragments are harmless in one-hit mode.
    float GetDamage(Agent& agent) override;
    // Splits a rock larger than scale 1 into three, then frees it at once.
    void Kill(Agent& agent) override;
    // Collisions use the unrotated outline of the shape at 90 % size.
    float GetFrame(Agent& agent) override;
    float GetScale(Agent& agent) override;
};

// A rock from the world's rock pool with 25 hit points per unit of scale; null when the pool is full.
Agent* CreateRock(EnemyContext& world, float x, float y, float vx, float vy, float scale, float frame);
// A random frame of any of the three shapes, from the rock pool's generator.
float RandomRockFrame(EnemyContext& world);
// The first frame of the frame's shape: the frame its outline and light are taken from.
int RockShapeFrame(float frame);
// Three fragments around the source, each rockFrame (a random frame when negative) with a scale of 0.45 to
// 0.55 of parentScale, thrown outwards 120 degrees apart.
void SplitRock(Agent& source, float parentScale, float rockFrame);
