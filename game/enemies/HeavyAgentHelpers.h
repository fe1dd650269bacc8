// Helpers shared by the states of the bomber, rocks, gun turret and both boss ships: the target ship, timers
// and the secondary blasts and smoke of a large ship.
#pragma once

#include <cstdint>

namespace lumora
{
class RandomNumberGenerator;
}
class Agent;
class Player;

// Timers count seconds down by one frame's worth per update.
constexpr float agentFrameSeconds = 1.0f / 60.0f;

// The first ship: every enemy aims at it.
Player& FirstShip();
// True while the first ship may be aimed at and steered towards.
bool FirstShipIsTarget();
// True while either ship slot holds a ship in play.
bool AnyShipInPlay();

// Velocity step of size amount towards target: -amount when target <= own, else +amount.
float StepTowards(float own, float target, float amount);

// Launches an ExplosionState_Exploding from the source at a polar offset (distance drawn first, up to
// maxDistance) with a scale between scaleMin and scaleMax; nothing when the explosion pool is full.
void LaunchSecondaryBlast(Agent& source, float maxDistance, float scaleMin, float scaleMax);
// A burning puff above a damaged boss, drifting with it; nothing when the explosion pool is full.
void LaunchDamageSmoke(Agent& boss);
