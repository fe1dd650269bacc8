// The gun turret's aim, bursts, drift, drawing and break-up.
#include "game/enemies/AgentState_GunTurret.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/system/AngleHelpers.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentShotState.h"
#include "game/enemies/AgentState_Rock.h"
#include "game/enemies/EnemyContext.h"
#include "game/enemies/HeavyAgentHelpers.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Player.h"
#include "game/world/WorldTiming.h"

#include <cmath>

namespace
{
// Rotation is kept in degrees, so the atan2 result below is scaled by this before it is normalised
// and compared.
constexpr float radiansToDegrees = 180.0f / 3.14159265358979f;
// Shots after the first in a burst.
constexpr float burstFollowUps = 2.0f;
} // namespace

void AgentState_GunTurret::Enter(Agent& agent)
{
    agent.frame = 0.0f;
    agent.spriteSet = SpriteGunTurret;
    agent.hitPoints = gunTurretHitPoints;
    agent.scale = 1.1f;
    // Barrel pointing down.
    agent.rotation = 180.0f;
    // The first shot waits a random 0 to 0.8 fire delays, drawn from the rock pool's generator, so
    // turrets that appear together do not open fire in step.
    agent.fireTimer =
        agent.GetWorld().GetRocks().GetRandom().Range(0.0f, 0.8f * EnemyDifficulty(agent).enemyFireDelay);
}

void AgentState_GunTurret::Update(Agent& agent)
{
    EnemyContext& world = agent.GetWorld();
    const Difficulty& level = EnemyDifficulty(agent);
    const float a = level.gameSpeed;
    const float g = level.enemyFireDelay;
    if (FirstShipIsTarget(agent))
    {
        const Player& ship = FirstShip(agent);
        // The angle is measured clockwise from straight up. A ship directly below gives atan2(0,
        // negative) = 180, which matches the barrel's starting rotation. A ship directly above
        // gives 0.
        const float wanted =
            lumora::NormaliseAngle(std::atan2(ship.x - agent.x, -(ship.y - agent.y)) * radiansToDegrees);
        // Both angles are normalised before the turn, so TurnTowards compares values in the same
        // range.
        agent.rotation = lumora::NormaliseAngle(agent.rotation);
        // The turn is at most a step that scales with gameSpeed, 3 x gameSpeed.
        const bool aimed = lumora::TurnTowards(agent.rotation, wanted, 3.0f * a);
        // Above the top edge it turns but holds its fire.
        if (agent.y > 0.0f)
        {
            // The timer is reloaded only after a shot, so once it runs out it stays run out until
            // the barrel is aimed.
            if (CountDown(agent.fireTimer))
            {
                // Not yet aimed: it shoots on the first frame on which its aim is reached.
                if (aimed)
                {
                    // With no free slot in the agent missile pool, nothing is launched. The burst
                    // count and timer below still advance, so that shot is skipped rather than
                    // retried.
                    if (Missile* shot = world.GetAgentMissiles().FindFree())
                    {
                        // The launch offset is scale x 60 minus the speed. For example, 1.1 x 60 -
                        // 10 = 56 at a shot speed of 1.
                        const float speed = 10.0f * level.enemyShotSpeed;
                        // From the barrel's muzzle.
                        LaunchAimedFrom(*shot, agent, ship, speed, agent.scale * 60.0f - speed,
                                        AgentShotState_PlasmaBullet::Instance());
                        // Frame 1 starts the recoil, which the code below plays on to frame 4 and
                        // then resets to 0.
                        agent.frame = 1.0f;
                    }
                    // stateTimer counts the shots still to come in this burst.
                    if (agent.stateTimer <= 0.0f)
                    {
                        // Trace of a burst: the first shot finds stateTimer at 0, sets it to 2 and
                        // fires again after 0.1 G.
                        agent.stateTimer = burstFollowUps;
                        agent.fireTimer = 0.1f * g;
                    }
                    else
                    {
                        // The second shot drops stateTimer to 1 and waits 0.1 G again. The third
                        // drops it to 0 and waits 0.6 to 0.8 G, so the next shot starts a fresh
                        // burst of three.
                        agent.stateTimer -= 1.0f;
                        if (agent.stateTimer > 0.0f)
                            agent.fireTimer = 0.1f * g;
                        else
                            agent.fireTimer = world.GetRocks().GetRandom().Range(0.6f * g, 0.8f * g);
                    }
                }
            }
        }
    }
    // Recoil.
    if (agent.frame != 0.0f && AnimateForward(agent, 0.5f * level.enemySpeed, 4.0f))
        agent.frame = 0.0f;
    // It settles back to its descent speed after being bumped.
    if (agent.vy < 1.5f * a)
        agent.vy += 0.005f;
    agent.Decelerate(0.005f, 0.005f);
    agent.Move();
    // Leaving the playfield frees the slot.
    if (!IsInPlayfield(agent))
        agent.SetState(AgentState_NotInUse::Instance());
}

void AgentState_GunTurret::Draw(Agent& agent, lumora::IView& view, float scrollX)
{
    const lumora::RenderStyleColoured baseTint(1.0f, (0xC0 + 0.5f) / 255.0f, (0x80 + 0.5f) / 255.0f, 1.0f);
    // Rotation 0 keeps the rock base still while only the turret sprite turns. The base is drawn
    // first so the turret covers it.
    view.DrawSpriteRotated(rockSpriteSet, gunTurretBaseFrame, agent.x - scrollX, agent.y, 0.0f,
                           gunTurretBaseScale, baseTint);
    DrawSprite(agent, view, scrollX);
}

float AgentState_GunTurret::GetDamage(Agent& agent)
{
    // Ramming deals the remaining hit points, so the damage falls as the turret is shot.
    return agent.hitPoints;
}

std::int32_t AgentState_GunTurret::GetScore(Agent& agent)
{
    return ScaledScore(agent, 500.0f);
}

void AgentState_GunTurret::Kill(Agent& agent)
{
    // The fragments take the base's frame, because it is not negative. Their scale is 0.45 to 0.55
    // of 2.8, that is 1.26 to 1.54. That is above 1, so each fragment splits again when killed.
    SplitRock(agent, gunTurretBaseScale, static_cast<float>(gunTurretBaseFrame));
    PlayEnemySound(agent, 4, SoundExplMedium, 40.0f, 0.9f);
    LaunchRockBlast(agent, 1.4f);
    // The velocity is halved only after SplitRock, so the fragments inherit the turret's full
    // velocity.
    agent.vx *= 0.5f;
    agent.vy *= 0.5f;
    SpawnDebris(agent, 32.0f, DebrisKind::RockShrapnel);
    SpawnDebrisScaled(agent, 20.0f, DebrisKind::Shrapnel, 1.2f, 1.0f);
    SpawnDebrisScaled(agent, 12.0f, DebrisKind::FireballTiny, 1.5f, 0.75f);
    // The state is freed last, after every effect has read the agent's position and velocity.
    agent.SetState(AgentState_NotInUse::Instance());
}
