// An enemy craft or hazard: a pooled entity whose behaviour lives in its shared state.
#pragma once

#include "game/world/Entity.h"

class AgentState;
class EnemyContext;

class Agent : public Entity
{
public:
    Agent();

    // Position, velocity, sprite fields and every added float to 0; scale 1; not in use.
    void Reset() override;
    std::int32_t GetSpriteSet() override;
    float GetFrame() override;
    float GetScale() override;
    void Update() override;
    void Draw(lumora::IView& view, float scrollX) override;
    void DrawLights(lumora::IView& view, float scrollX) override;
    bool IsCollidable() override;
    // Takes the damage; when killed, credits the other entity with the score and kills the agent.
    void OnCollision(Entity& other, float damage) override;
    float GetMass() override;
    float GetDamage() override;

    // Agents live only in an enemy context's pools: their states reach the other agents and the schedule.
    EnemyContext& GetWorld() const
    {
        assert(world != nullptr && "Agent::GetWorld() before its pool set the world");
        return *world;
    }
    void SetWorld(EnemyContext& owner);

    // Points at newState and calls its Enter.
    void SetState(AgentState& newState);

    // Helpers shared by the enemy states.
    void BankFrame(float min, float centre, float max, float maxSpeed);
    void BankFrameSplit(float leftFar, float leftNear, float rightNear, float rightFar, float maxSpeed);
    // Fades to a tenth of volume towards the view's top and bottom edges.
    void PlayEngineSound(unsigned int channel, SoundId sound, float volume, float edgePercent, float pitch);
    void DrawGlow(lumora::IView& view, float scrollX, float innerSize, float outerSize, float innerGrow,
                  float outerGrow);
    void DrawBossEnergyBar(lumora::IView& view, float maxHitPoints, float lowHitPoints);

    // Never null; the single instance of a state class.
    AgentState* state;
    // Per-state scratch values; each enemy's states give them their meaning.
    float sway = 0.0f;
    float turnY = 0.0f;
    float attackValue = 0.0f;
    float stateTimer = 0.0f;
    float phaseTimer = 0.0f;
    // Seconds until the next shot.
    float fireTimer = 0.0f;
    float hitPoints = 0.0f;
    // Brightness of the lights, 0 to 100.
    float glow = 0.0f;

private:
    EnemyContext* world = nullptr;
};
