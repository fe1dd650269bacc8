// Helpers shared by the states of the bomber, rocks, gun turret and both boss ships: the target ship, the
// debris, blasts and smoke of their explosions, and the bomber's energy pod.
#pragma once

class Agent;
class Entity;
class Player;

// The first ship of the entity's world: every enemy aims at it.
Player& FirstShip(const Entity& entity);
// True while the first ship may be aimed at and steered towards.
bool FirstShipIsTarget(const Entity& entity);
// True while either ship slot holds a ship in play.
bool AnyShipInPlay(const Entity& entity);

// Velocity step of size amount towards target: -amount when target <= own, else +amount.
float StepTowards(float own, float target, float amount);

// The bosses' charge: at the first ship on both axes while it is a target, else slowing to a stop.
void SteerChargeAttack(Agent& boss);
// The bosses' final dive: down and across at the first ship while it is a target.
void SteerFinalDive(Agent& boss);
// Leaves the diving boss at least minimumHitPoints so the ship has a last chance.
void RaiseToFinalDiveHitPoints(Agent& boss, float minimumHitPoints);

// The particles of an explosion, launched into the shrapnel pool.
enum class DebrisKind
{
    Shrapnel,
    FireballTiny,
    ShrapnelShipShaped,
    RockShrapnel,
};
// count (rounded) particles of the kind from the source; a full pool drops the rest.
void SpawnDebris(Agent& source, float count, DebrisKind kind);
// As SpawnDebris, each given the scale and its velocity multiplied by speedFactor.
void SpawnDebrisScaled(Agent& source, float count, DebrisKind kind, float scale, float speedFactor);

// Launches an exploding blast from the source at a polar offset (distance drawn first, up to maxDistance)
// with a scale between scaleMin and scaleMax; nothing when the explosion pool is full.
void LaunchSecondaryBlast(Agent& source, float maxDistance, float scaleMin, float scaleMax);
// A burning puff above a damaged boss, drifting with it; nothing when the explosion pool is full.
void LaunchDamageSmoke(Agent& boss);
// The burst of a breaking rock, at the source with the given scale; nothing when the explosion pool is full.
void LaunchRockBlast(Agent& source, float scale);
// An energy pod falling from the source at vy; false when every collectable slot is busy.
bool DropEnergyPod(Agent& source, float vy);
