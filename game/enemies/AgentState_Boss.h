// What the two boss ships share: their energy rules, lights, engine, gunfire bursts, charge, and their dying
// and explosion states, with each boss's numbers in one design row.
#pragma once

#include "game/assets/GameResources.h"
#include "game/enemies/AgentState.h"
#include "game/enemies/AgentState_Wreck_BASE.h"
#include "game/enemies/HeavyAgentHelpers.h"

class Entity;
class MissileState;

// The energy bar's low mark: below it a boss smokes.
constexpr float bossLowHitPoints = 2100.0f;
// A ship that rams a boss is destroyed whatever its shields.
constexpr float bossRamDamage = 1000000.0f;
// Both bosses rise into view from here, below the bottom edge.
constexpr float bossEntryY = 1456.0f;
// The final dive always leaves the ship at least this much damage to deal.
constexpr float bossFinalDiveHitPoints = 500.0f;

// One handful of an explosion's debris.
struct BossDebris
{
    float count;
    DebrisKind kind;
    float scale;
    float speedFactor;
};

// What distinguishes one boss from the other in the states they share. Speeds are multiplied by gameSpeed,
// intervals by enemyFireDelay.
struct BossDesign
{
    // Energy on arrival, and the energy bar's full mark.
    float hitPoints;
    SpriteSetId spriteSet;
    float arrivalScale;
    float mass;
    float score;
    // The lights: Agent::DrawGlow's sizes and their growth with the glow.
    float glowInner;
    float glowOuter;
    float glowInnerGrow;
    float glowOuterGrow;
    float engineVolume;
    float enginePitch;
    // Top sideways speed, which is also the banking's top speed, and the height it hovers at.
    float topSpeed;
    float hoverLine;
    // Rising into place: the climb it keeps up by itself (none: the spawner's speed is kept).
    float climbSpeed;
    float climbAcceleration;

    // Gunfire: bursts of burstShots shots, shotGap apart, burstPause between bursts.
    MissileState& (*shot)();
    int burstShots;
    float shotGap;
    float burstPause;

    // Dying: the blasts scattered over the hull every other frame and the rumble every sixth.
    float dyingSeconds;
    float dyingBlastScaleMin;
    float dyingBlastScaleMax;
    float dyingRumbleVolume;
    void (*explosionLight)(Entity&, lumora::IView&, float);

    // The explosion: the debris in launch order, then the ship-shaped pieces at a random scale.
    BossDebris debris[3];
    int debrisCount;
    float shipShapedScaleMin;
    float shipShapedScaleMax;
    float shipShapedSpeedFactor;
    float blastDistance;
    float blastVolume;

    AgentState& (*flip)();
    AgentState& (*hovering)();
    AgentState& (*gameOverExit)();
    AgentState& (*dying)();
    AgentState& (*explosion)();
};

// Slots shared by every flying state of both bosses.
class AgentState_BossFamily_BASE : public AgentState
{
public:
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawHud(Agent& agent, lumora::IView& view) override;
    bool IsCollidable() override { return true; }
    float GetMass(Agent&) override;
    float GetDamage(Agent&) override { return bossRamDamage; }
    void Kill(Agent& agent) override;
    std::int32_t GetScore(Agent& agent) override;
    // Lowers the energy and flashes the lights, but never reports a kill.
    bool TakeDamage(Agent& agent, float damage) override;

protected:
    virtual const BossDesign& Design() const = 0;

    // A hit lights the hull up, the brighter the more energy is left.
    void Flash(Agent& agent, float damage) const;
    // The lights fade by 4 per frame.
    static void FadeGlow(Agent& agent);
    // One step of the burst fire.
    static void Fire(Agent& agent, const BossDesign& design);
    // Burning puffs while the energy is low, every other frame.
    static void Smoke(Agent& agent);
    static void EngineSound(Agent& agent, const BossDesign& design);
    static void Bank(Agent& agent, const BossDesign& design);
    // Smoke, engine sound and banking: the end of most updates, after the glow and any firing.
    static void Finish(Agent& agent, const BossDesign& design);
    // The end of an update that fires: the glow fades, the guns fire, then Finish.
    static void FireAndFinish(Agent& agent, const BossDesign& design);
    // Rising into place, swaying, until it is at the hover line between two bursts.
    static void EnterFlyingUp(Agent& agent, const BossDesign& design);
    static void UpdateFlyingUp(Agent& agent, const BossDesign& design);
    // Steers vx towards the first ship by amount, or slows it by 0.1 A without a target.
    static void SteerSideways(Agent& agent, float amount);
    // Hovering at the hover line, following the ship and firing; leaves once no ship is left in play.
    static void EnterHovering(Agent& agent, const BossDesign& design);
    static void UpdateHovering(Agent& agent, const BossDesign& design);
    // The charge: at the ship until attackValue runs out, then back to hovering.
    static void EnterChargeAttack(Agent& agent);
    static void UpdateChargeAttack(Agent& agent, const BossDesign& design);
    // Leaving once the game is over: falls away ever faster. True when it has left the playfield (through the
    // bottom edge only, with bottomOnly) and its slot is free.
    static bool DropAway(Agent& agent, bool bottomOnly);
    // The final dive's rule: here, and only here, a boss dies as any agent.
    bool TakeFinalDiveDamage(Agent& agent, float damage);
};

// The flying states both bosses share, on top of one boss's slots; Boss is that boss's _BASE class.
template <class Boss> class AgentState_BossFamily_FlyingUp : public Boss
{
public:
    void Enter(Agent& agent) override { this->EnterFlyingUp(agent, this->Design()); }
    void Update(Agent& agent) override { this->UpdateFlyingUp(agent, this->Design()); }
};

template <class Boss> class AgentState_BossFamily_Hovering : public Boss
{
public:
    void Enter(Agent& agent) override { this->EnterHovering(agent, this->Design()); }
    void Update(Agent& agent) override { this->UpdateHovering(agent, this->Design()); }
};

template <class Boss> class AgentState_BossFamily_ChargeAttack : public Boss
{
public:
    void Enter(Agent& agent) override { this->EnterChargeAttack(agent); }
    void Update(Agent& agent) override { this->UpdateChargeAttack(agent, this->Design()); }
};

// The final dive, in which the boss can be destroyed; where it leaves the playfield is the boss's own Update.
template <class Boss> class AgentState_BossFamily_ChargeAttackFinal : public Boss
{
public:
    // The dive always gives the ship a last chance.
    void Enter(Agent& agent) override { RaiseToFinalDiveHitPoints(agent, bossFinalDiveHitPoints); }
    bool TakeDamage(Agent& agent, float damage) override { return this->TakeFinalDiveDamage(agent, damage); }
};

// Burning before the blast: the hull darkens to a quarter of its brightness as the dying time runs out.
class AgentState_BossFamily_Dying : public AgentState_Wreck_BASE
{
public:
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    void Draw(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;
    void DrawHud(Agent& agent, lumora::IView& view) override;

protected:
    virtual const BossDesign& Design() const = 0;
};

// The blast: debris, a doubled explosion sprite and more blasts while it is young; then the slot is free.
class AgentState_BossFamily_Explosion : public AgentState_Wreck_BASE
{
public:
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
    void DrawLights(Agent& agent, lumora::IView& view, float scrollX) override;

protected:
    virtual const BossDesign& Design() const = 0;
};

// A boss's own dying or explosion state: the Family's code (AgentState_BossFamily_Dying or _Explosion)
// with that boss's design row.
template <class State, class Family, const BossDesign& design>
class AgentState_BossFamily_Row : public SharedState<State, Family>
{
protected:
    const BossDesign& Design() const override { return design; }
};
