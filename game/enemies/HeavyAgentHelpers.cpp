// Target ship queries, and the debris, blasts, smoke and pods of the large enemies.
#include "game/enemies/HeavyAgentHelpers.h"

#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/CollectableState.h"
#include "game/world/EntityHelpers.h"
#include "game/world/ExplosionState.h"
#include "game/world/ParticleState.h"
#include "game/world/Player.h"
#include "game/world/PlayerManager.h"
#include "game/world/PlayerState.h"

Player& FirstShip(const Entity& entity)
{
    // The ship in slot 0 of the world's player manager; no check is made here that the slot holds
    // anything.
    return entity.GetWorld().GetPlayers().GetPlayer(0);
}

bool FirstShipIsTarget(const Entity& entity)
{
    // Being collidable is what makes the ship a target: while it cannot be hit, SteerChargeAttack
    // brakes and SteerFinalDive leaves the boss's velocity alone.
    return FirstShip(entity).IsCollidable();
}

bool AnyShipInPlay(const Entity& entity)
{
    PlayerManager& players = entity.GetWorld().GetPlayers();
    // Walks every slot up to PlayerManager::shipCount and stops at the first one in use; a slot
    // with a null state counts as empty and is never dereferenced.
    for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
    {
        Player& ship = players.GetPlayer(i);
        if (ship.state != nullptr && ship.state->IsInUse())
            return true;
    }
    return false;
}

float StepTowards(float own, float target, float amount)
{
    // The step is never zero: equal positions count as "at or behind", so own 100, target 100,
    // amount 0.5 gives -0.5.
    return target <= own ? -amount : amount;
}

void SteerChargeAttack(Agent& boss)
{
    // Every rate scales with the difficulty's gameSpeed: at 2 the boss gains 1.0 per call on each
    // axis and the clamp limits become 15 and 18.
    const float a = EnemyDifficulty(boss).gameSpeed;
    if (FirstShipIsTarget(boss))
    {
        const Player& ship = FirstShip(boss);
        // Each axis steps on its own, so the boss closes in diagonally, and the clamp that follows
        // keeps the speed it builds up bounded.
        boss.vx += StepTowards(boss.x, ship.x, 0.5f * a);
        boss.vy += StepTowards(boss.y, ship.y, 0.5f * a);
        boss.ClampVelocity(7.5f * a, 9.0f * a);
    }
    else
    {
        // With no target it brakes on both axes rather than coasting on at the speed of its last
        // charge.
        boss.Decelerate(0.1f * a, 0.1f * a);
    }
}

void SteerFinalDive(Agent& boss)
{
    const float a = EnemyDifficulty(boss).gameSpeed;
    // With no target, nothing changes here, so the dive keeps whatever velocity it already has.
    if (FirstShipIsTarget(boss))
    {
        boss.vx += StepTowards(boss.x, FirstShip(boss).x, 0.5f * a);
        // The vertical push does not depend on the ship's y, so the boss keeps falling even once
        // it is below the ship; the second clamp limit is 15*a here, against 9*a in the charge.
        boss.vy += 0.5f * a;
        boss.ClampVelocity(7.5f * a, 15.0f * a);
    }
}

void RaiseToFinalDiveHitPoints(Agent& boss, float minimumHitPoints)
{
    // This only ever raises: a boss at 40 with a minimum of 25 keeps 40, and one at 10 goes up to
    // 25.
    if (boss.hitPoints < minimumHitPoints)
        boss.hitPoints = minimumHitPoints;
}

namespace
{
MissileState& DebrisState(DebrisKind kind)
{
    // Shrapnel breaks out of the switch to the return below, as does any value not listed, so a
    // state is always returned.
    switch (kind)
    {
    case DebrisKind::FireballTiny:
        return ParticleState_FireballTiny::Instance();
    case DebrisKind::ShrapnelShipShaped:
        return ParticleState_ShrapnelShipShaped::Instance();
    case DebrisKind::RockShrapnel:
        return ParticleState_RockShrapnel::Instance();
    case DebrisKind::Shrapnel:
        break;
    }
    return ParticleState_Shrapnel::Instance();
}
} // namespace

void SpawnDebris(Agent& source, float count, DebrisKind kind)
{
    SpawnBurst(source, count, DebrisState(kind));
}

void SpawnDebrisScaled(Agent& source, float count, DebrisKind kind, float scale, float speedFactor)
{
    SpawnBurstScaled(source, count, DebrisState(kind), scale, speedFactor);
}

namespace
{
// An explosion-pool missile in state, launched from source and placed around it: the distance (up to
// maxDistance, times distanceScale) drawn first, then the angle. Null when the pool is full.
Missile* LaunchAround(Agent& source, MissileState& state, float maxDistance, float distanceScale)
{
    MissileManager& explosions = source.GetWorld().GetExplosions();
    // When the pool is full it returns before Launch, so no random values are drawn for a blast
    // that never appears.
    Missile* missile = explosions.FindFree();
    if (missile == nullptr)
        return nullptr;
    Launch(*missile, source, state);
    lumora::RandomNumberGenerator& random = explosions.GetRandom();
    // The distance is drawn before the angle, and swapping the two Range calls would change every
    // placement for the same seed. Only the distance is multiplied: with distanceScale 2, puffs
    // can land up to 40 units out.
    const float distance = random.Range(0.0f, maxDistance) * distanceScale;
    const float angle = random.Range(0.0f, 360.0f);
    missile->PlaceAround(source, angle, distance);
    return missile;
}
} // namespace

void LaunchSecondaryBlast(Agent& source, float maxDistance, float scaleMin, float scaleMax)
{
    // A scale of 1.0 keeps maxDistance in world units; the size is drawn after the placement
    // values.
    if (Missile* blast = LaunchAround(source, ExplosionState_Exploding::Instance(), maxDistance, 1.0f))
        blast->scale = source.GetWorld().GetExplosions().GetRandom().Range(scaleMin, scaleMax);
}

void LaunchDamageSmoke(Agent& boss)
{
    // The spread grows with the boss: at scale 1.5 the puff lands up to 30 units from it.
    Missile* smoke = LaunchAround(boss, ExplosionState_Burning::Instance(), 20.0f, boss.scale);
    if (smoke == nullptr)
        return;
    lumora::RandomNumberGenerator& random = boss.GetWorld().GetExplosions().GetRandom();
    // The smoke rises from the hull, not from its centre.
    smoke->y -= 30.0f;
    smoke->scale = random.Range(0.5f, 0.75f) * boss.scale;
    // It takes half the boss's velocity plus some jitter, so the smoke drifts with the boss but
    // falls behind it.
    smoke->vx = boss.vx * 0.5f + random.Range(-1.0f, 1.0f);
    smoke->vy = boss.vy * 0.5f + random.Range(-0.5f, -1.5f);
}

void LaunchRockBlast(Agent& source, float scale)
{
    // Unlike LaunchAround, there is no random offset: the blast starts wherever Launch places it.
    Missile* blast = source.GetWorld().GetExplosions().FindFree();
    if (blast == nullptr)
        return;
    Launch(*blast, source, ExplosionState_ExplosionRock::Instance());
    blast->scale = scale;
}

bool DropEnergyPod(Agent& source, float vy)
{
    Missile* pod = source.GetWorld().GetCollectables().FindFree();
    if (pod == nullptr)
        return false;
    Launch(*pod, source, CollectableState_EnergyPod::Instance());
    // vx is zeroed after Launch so the pod drops straight down, whatever velocity Launch gave it.
    pod->vx = 0.0f;
    pod->vy = vy;
    return true;
}
