// The bomber's flight, firing, pod drop and explosion.
#include "game/enemies/AgentState_Bomber.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentShotState.h"
#include "game/enemies/EnemyContext.h"
#include "game/enemies/HeavyAgentHelpers.h"
#include "game/world/EntityHelpers.h"
#include "game/world/WorldTiming.h"

#include <algorithm>

namespace
{
// The bomber weaves between plus and minus this sideways speed (times gameSpeed).
constexpr float weaveSpeed = 4.0f;
// weaveStep is added to vx each frame as sway. At gameSpeed 1, vx swings from -4 to 4 in 80
// frames.
constexpr float weaveStep = 0.1f;
} // namespace

void AgentState_Bomber_BASE::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    agent.DrawGlow(view, scrollX, 86.0f, 89.0f, -17.0f, 3.5f);
}

float AgentState_Bomber_BASE::GetDamage(Agent& agent)
{
    // The value falls as the bomber wears down, since it is the remaining hitPoints.
    return agent.hitPoints;
}

void AgentState_Bomber_BASE::Kill(Agent& agent)
{
    // The pod goes down at twice gameSpeed, and the bomber switches to its explosion only after
    // the pod drop.
    DropEnergyPod(agent, 2.0f * EnemyDifficulty(agent).gameSpeed);
    agent.SetState(AgentState_Bomber_Explosion::Instance());
}

std::int32_t AgentState_Bomber_BASE::GetScore(Agent& agent)
{
    return ScaledScore(agent, 1000.0f);
}

bool AgentState_Bomber_BASE::TakeDamage(Agent& agent, float damage)
{
    // The glow is taken from hitPoints before this damage lands: 2000 gives 80 and 1000 gives 40.
    // Zero damage leaves the glow as it was.
    if (damage > 0.0f)
        agent.glow = std::clamp(agent.hitPoints / bomberHitPoints * 80.0f, 0.0f, 100.0f);
    return AgentState::TakeDamage(agent, damage);
}

void AgentState_Bomber_FlyingDown::Enter(Agent& agent)
{
    const Difficulty& level = EnemyDifficulty(agent);
    const float a = level.gameSpeed;
    agent.hitPoints = bomberHitPoints;
    agent.spriteSet = SpriteBomber;
    agent.frame = 49.0f;
    // The first shot comes at a random point up to twice the fire delay, drawn from the agent
    // missiles' generator, so bombers of one wave fire out of step.
    agent.fireTimer =
        agent.GetWorld().GetAgentMissiles().GetRandom().Range(0.0f, 2.0f * level.enemyFireDelay);
    agent.scale = 1.35f;
    // It first swings outwards, then back across.
    if (agent.x >= playfieldWidth / 2.0f)
    {
        // On the right half the bomber starts moving right at full weave speed, while a negative
        // sway turns it back left. The left half is the mirror image.
        agent.sway = -weaveStep * a;
        agent.vx = weaveSpeed * a;
    }
    else
    {
        agent.sway = weaveStep * a;
        agent.vx = -weaveSpeed * a;
    }
}

void AgentState_Bomber_FlyingDown::Update(Agent& agent)
{
    const Difficulty& level = EnemyDifficulty(agent);
    const float a = level.gameSpeed;
    agent.vx += agent.sway;
    // At either limit the sway reverses and vx is pinned to the limit, so the weave never
    // overshoots.
    if (agent.vx >= weaveSpeed * a)
    {
        agent.sway = -weaveStep * a;
        agent.vx = weaveSpeed * a;
    }
    if (agent.vx <= -weaveSpeed * a)
    {
        agent.sway = weaveStep * a;
        agent.vx = -weaveSpeed * a;
    }
    // It dives faster once past the middle of the screen.
    if (agent.y > 600.0f)
        agent.vy += 0.15f * a;
    // The vertical bound here is what limits the extra 0.15 gameSpeed per frame that is added
    // below y = 600.
    agent.ClampVelocity(weaveSpeed * a, 14.0f * a);
    agent.Move();
    // A bomber still above the top edge, as at its entry at y = -80, is kept. Once it has come
    // down, leaving the playfield frees its slot.
    if (!IsInPlayfield(agent) && agent.y > 0.0f)
    {
        agent.SetState(AgentState_NotInUse::Instance());
        return;
    }
    // A damage flash fades by 4 a frame, so a full 80 is gone after 20 frames.
    if (agent.glow > 0.0f)
        agent.glow = std::max(0.0f, agent.glow - 4.0f);

    EnemyContext& world = agent.GetWorld();
    if (CountDown(agent.fireTimer))
    {
        MissileManager& missiles = world.GetAgentMissiles();
        // After the first shot, shots come every 1.5 to 2 fire delays.
        agent.fireTimer =
            missiles.GetRandom().Range(1.5f * level.enemyFireDelay, 2.0f * level.enemyFireDelay);
        // A slow launch: the homing shot accelerates by itself.
        FireAtFirstShip(agent, AgentShotState_PlasmaBulletHoming::Instance(), 2.0f * a);
    }
    agent.PlayEngineSound(0, SoundInterceptor, 15.0f, 50.0f, 0.8f);
    agent.BankFrame(25.0f, 37.0f, 49.0f, weaveSpeed * a);
}

void AgentState_Bomber_Explosion::Enter(Agent& agent)
{
    // The wreck keeps half its speed and then slows further in Update.
    agent.vx *= 0.5f;
    agent.vy *= 0.5f;
    SpawnDebrisScaled(agent, 21.0f, DebrisKind::Shrapnel, 1.25f, 1.25f);
    SpawnDebrisScaled(agent, 21.0f, DebrisKind::FireballTiny, 1.5f, 0.75f);
    SpawnDebrisScaled(agent, 31.0f, DebrisKind::ShrapnelShipShaped, 1.25f, 0.75f);
    agent.spriteSet = SpriteExplMedium;
    agent.frame = 0.0f;
    agent.scale = 1.65f;
    PlayEnemySound(agent, 4, SoundExplLarge, 50.0f, 1.0f);
}

void AgentState_Bomber_Explosion::Update(Agent& agent)
{
    // Secondary blasts appear only during the early frames of the explosion animation.
    if (agent.frame < 20.0f)
        LaunchSecondaryBlast(agent, 194.4f, 0.35f, 0.75f);
    // Each axis loses 0.05 gameSpeed per frame.
    agent.Decelerate(0.05f * EnemyDifficulty(agent).gameSpeed, 0.05f * EnemyDifficulty(agent).gameSpeed);
    agent.Move();
    // The slot is freed once the animation reaches frame 45.
    if (AnimateForward(agent, 0.5f, 45.0f))
        agent.SetState(AgentState_NotInUse::Instance());
}

void AgentState_Bomber_Explosion::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawExplosionLightA(agent, view, scrollX, 1.5f);
}
