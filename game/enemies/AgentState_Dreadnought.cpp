// The Dreadnought's states and its response to the script's commands.
#include "game/enemies/AgentState_Dreadnought.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/resources/ISpriteResource.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentShotState.h"
#include "game/enemies/AgentState_Destroyer.h"
#include "game/enemies/AgentState_Interceptor.h"
#include "game/enemies/HeavyAgentHelpers.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Player.h"
#include "game/world/World.h"
#include "game/world/WorldTiming.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float hoverLine = 200.0f;
constexpr float dyingSeconds = 0.5f;
// Above this height the Dreadnought is wholly off the top of the screen and repairs.
constexpr float repairHeight = -256.0f;
constexpr SpriteSetId dreadnoughtSpriteSet = SpriteDreadnought;

// One cannon's shot straight down, with its muzzle flash; either is skipped when the pool is full.
void FireSalvo(Agent& agent, float dx, float dy)
{
    const Difficulty& level = EnemyDifficulty(agent);
    MissileManager& missiles = agent.GetWorld().GetAgentMissiles();
    const float muzzleX = agent.x + agent.scale * dx;
    const float muzzleY = agent.y + agent.scale * dy;
    if (Missile* bullet = missiles.FindFree())
    {
        Launch(*bullet, agent, AgentShotState_MiniPlasmaBullet::Instance());
        bullet->vx = 0.0f;
        bullet->vy = 25.0f * level.enemyShotSpeed;
        bullet->x = muzzleX;
        bullet->y = muzzleY;
    }
    if (Missile* flash = missiles.FindFree())
    {
        Launch(*flash, agent, AgentShotState_PlasmaBulletMuzzleFlash::Instance());
        flash->vx = agent.vx * 0.5f;
        flash->vy = agent.vy * 0.5f;
        flash->x = muzzleX;
        flash->y = muzzleY;
    }
}
} // namespace

// ---- shared slots ----

void AgentState_Dreadnought_BASE::Draw(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawSprite(agent, view, scrollX);
}

void AgentState_Dreadnought_BASE::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    agent.DrawGlow(view, scrollX, 140.0f, 142.0f, -4.0f, 2.0f);
}

void AgentState_Dreadnought_BASE::DrawHud(Agent& agent, lumora::IView& view)
{
    agent.DrawBossEnergyBar(view, dreadnoughtHitPoints, bossLowHitPoints);
}

float AgentState_Dreadnought_BASE::GetDamage(Agent&)
{
    return bossRamDamage;
}

void AgentState_Dreadnought_BASE::Kill(Agent& agent)
{
    agent.SetState(AgentState_Dreadnought_Dying::Instance());
}

std::int32_t AgentState_Dreadnought_BASE::GetScore(Agent& agent)
{
    return ScaledScore(agent, 10000.0f);
}

void AgentState_Dreadnought_BASE::SynchronisedAttack(Agent& agent, std::uint32_t kind)
{
    switch (kind)
    {
    case 0:
        agent.SetState(AgentState_Dreadnought_ChargeAttack::Instance());
        break;
    case 1:
        agent.SetState(AgentState_Dreadnought_ChargeAttackFinal::Instance());
        break;
    case 2:
    case 3:
        LaunchFighter(agent, kind == 3);
        break;
    case 4:
        agent.SetState(AgentState_Dreadnought_Retreat::Instance());
        break;
    case 5:
        agent.SetState(AgentState_Dreadnought_Retreat::Instance());
        agent.phaseTimer = dreadnoughtRepairHalf;
        break;
    case 6:
        agent.SetState(AgentState_Dreadnought_Retreat::Instance());
        agent.phaseTimer = dreadnoughtRepairQuarter;
        break;
    case 7:
        agent.SetState(AgentState_Dreadnought_FiringAttack::Instance());
        break;
    case 8:
        agent.fireTimer = dreadnoughtSilentFireTimer;
        break;
    default:
        break;
    }
}

bool AgentState_Dreadnought_BASE::TakeDamage(Agent& agent, float damage)
{
    if (damage > 0.0f)
        agent.glow = std::clamp(agent.hitPoints / dreadnoughtHitPoints * 80.0f, 0.0f, 100.0f);
    if (damage >= 0.0f)
        agent.hitPoints = std::max(0.0f, agent.hitPoints - damage);
    return false;
}

void AgentState_Dreadnought_BASE::LaunchFighter(Agent& agent, bool right)
{
    World& world = agent.GetWorld();
    AgentManager& agents = world.GetAgents();
    Agent* fighter = agents.GetFreeAgent();
    if (fighter != nullptr)
    {
        const float a = EnemyDifficulty(agent).gameSpeed;
        // The hangars sit about a third of the hull's width out from the centre.
        // Without the hull's sprite the fighters leave from its centre.
        lumora::ISpriteResource* sprites = world.GetServices().GetSpriteResource();
        const float width = sprites != nullptr
                                ? static_cast<float>(sprites->GetSpriteWidth(
                                      agent.GetSpriteSet(), static_cast<int>(agent.GetFrame())))
                                : 0.0f;
        const float offset = width * 0.34375f * agent.scale;
        const float launchX = right ? agent.x + offset : agent.x - offset;
        float vx = agent.vx * 0.5f;
        if (FirstShipIsTarget(agent))
            vx += StepTowards(launchX, FirstShip(agent).x, 1.25f * a);
        const float launchY = agent.y + agent.scale * 24.0f;
        fighter->Reset();
        fighter->x = launchX;
        fighter->y = launchY;
        fighter->vx = vx;
        fighter->vy = 0.0f;
        fighter->SetState(AgentState_MiniInterceptor_SpinOffSideways::Instance());
        fighter->turnY = agents.GetRandom().Range(480.0f, 600.0f);
    }
    agent.fireTimer = dreadnoughtSilentFireTimer;
}

void AgentState_Dreadnought_BASE::FadeGlow(Agent& agent)
{
    if (agent.glow > 0.0f)
        agent.glow = std::max(0.0f, agent.glow - 4.0f);
}

void AgentState_Dreadnought_BASE::Fire(Agent& agent, float f)
{
    const Difficulty& level = EnemyDifficulty(agent);
    if (!CountDown(agent.fireTimer))
        return;
    FireAtFirstShip(agent, AgentShotState_PlasmaBulletHoming::Instance(), 10.0f * level.enemyShotSpeed);
    // stateTimer holds the shots still to come in this burst of two.
    bool burstOver = false;
    if (agent.stateTimer > 0.0f)
    {
        agent.stateTimer -= 1.0f;
        burstOver = agent.stateTimer <= 0.0f;
    }
    else
    {
        agent.stateTimer = 1.0f;
    }
    agent.fireTimer = burstOver ? 1.35f * level.enemyFireDelay * f : 0.1f * level.enemyFireDelay;
}

void AgentState_Dreadnought_BASE::Smoke(Agent& agent)
{
    if (agent.hitPoints <= bossLowHitPoints && agent.GetWorld().GetFrameCount() % 2 == 0)
        LaunchDamageSmoke(agent);
}

void AgentState_Dreadnought_BASE::EngineSound(Agent& agent)
{
    agent.PlayEngineSound(1, SoundBoss, 25.0f, 80.0f, 0.9f);
}

void AgentState_Dreadnought_BASE::Bank(Agent& agent)
{
    agent.BankFrame(58.0f, 70.0f, 82.0f, 6.0f * EnemyDifficulty(agent).gameSpeed);
}

void AgentState_Dreadnought_BASE::Finish(Agent& agent)
{
    Smoke(agent);
    EngineSound(agent);
    Bank(agent);
}

void AgentState_Dreadnought_BASE::SteerSideways(Agent& agent, float amount)
{
    if (FirstShipIsTarget(agent))
        agent.vx += StepTowards(agent.x, FirstShip(agent).x, amount);
    else
        agent.Decelerate(0.1f * EnemyDifficulty(agent).gameSpeed, 0.0f);
}

// ---- flying states ----

void AgentState_Dreadnought_FlyingUp::Enter(Agent& agent)
{
    const Difficulty& level = EnemyDifficulty(agent);
    agent.hitPoints = dreadnoughtHitPoints;
    agent.spriteSet = dreadnoughtSpriteSet;
    agent.frame = 12.0f;
    agent.fireTimer = 2.7f * level.enemyFireDelay;
    agent.sway = 0.1f * level.gameSpeed;
    agent.vx = -6.0f * level.gameSpeed;
    agent.scale = 1.9f;
}

void AgentState_Dreadnought_FlyingUp::Update(Agent& agent)
{
    const float a = EnemyDifficulty(agent).gameSpeed;
    agent.vx += agent.sway;
    if (std::abs(agent.vx) >= 6.0f * a)
        agent.sway = -agent.sway;
    if (agent.vy > -1.5f)
        agent.vy -= 0.05f;
    agent.Move();
    if (agent.y <= hoverLine && agent.stateTimer <= 0.0f)
        agent.SetState(AgentState_Dreadnought_Flip::Instance());
    FadeGlow(agent);
    Fire(agent, 1.0f);
    Smoke(agent);
    EngineSound(agent);
    agent.BankFrame(0.0f, 12.0f, 24.0f, 6.0f * a);
}

void AgentState_Dreadnought_Flip::Enter(Agent& agent)
{
    // 0 while braking, 1 once turning over.
    agent.stateTimer = 0.0f;
}

void AgentState_Dreadnought_Flip::Update(Agent& agent)
{
    if (agent.stateTimer == 0.0f)
    {
        agent.Decelerate(0.5f, 0.5f);
        if (agent.vx == 0.0f)
        {
            agent.stateTimer = 1.0f;
            agent.frame = 25.0f;
        }
    }
    else if (AnimateForward(agent, 0.5f * EnemyDifficulty(agent).enemySpeed, 58.0f))
    {
        agent.SetState(AgentState_Dreadnought_Hovering::Instance());
        // It waits silently for its first command.
        agent.fireTimer = dreadnoughtSilentFireTimer;
    }
    agent.Move();
    FadeGlow(agent);
    EngineSound(agent);
}

void AgentState_Dreadnought_Hovering::Enter(Agent& agent)
{
    agent.fireTimer = 1.35f * EnemyDifficulty(agent).enemyFireDelay;
}

void AgentState_Dreadnought_Hovering::Update(Agent& agent)
{
    if (!AnyShipInPlay(agent))
    {
        agent.SetState(AgentState_Dreadnought_GameOverExit::Instance());
        return;
    }
    const float a = EnemyDifficulty(agent).gameSpeed;
    SteerSideways(agent, 0.15f * a);
    if (agent.y <= hoverLine)
        agent.Decelerate(0.0f, 0.5f * a);
    else
        agent.vy -= 0.5f * a;
    agent.ClampVelocity(6.0f * a, 6.0f * a);
    agent.Move();
    FadeGlow(agent);
    Fire(agent, 1.0f);
    Finish(agent);
}

void AgentState_Dreadnought_ChargeAttack::Enter(Agent& agent)
{
    agent.attackValue = 1.35f;
}

void AgentState_Dreadnought_ChargeAttack::Update(Agent& agent)
{
    SteerChargeAttack(agent);
    agent.Move();
    FadeGlow(agent);
    Fire(agent, 1.0f);
    Finish(agent);
    if (CountDown(agent.attackValue))
    {
        agent.SetState(AgentState_Dreadnought_Hovering::Instance());
    }
}

void AgentState_Dreadnought_ChargeAttackFinal::Enter(Agent& agent)
{
    RaiseToFinalDiveHitPoints(agent, bossFinalDiveHitPoints);
}

void AgentState_Dreadnought_ChargeAttackFinal::Update(Agent& agent)
{
    SteerFinalDive(agent);
    agent.Move();
    if (!IsInPlayfield(agent) && agent.y > 0.0f)
    {
        // Out through the bottom: the Dreadnought has escaped and the level is over.
        agent.GetWorld().GetPlayers().EndLevel();
        agent.SetState(AgentState_NotInUse::Instance());
        return;
    }
    FadeGlow(agent);
    Fire(agent, 1.0f);
    Finish(agent);
}

// Past the boss states' own rule, which never lets the Dreadnought die: in its final dive it dies as any
// agent.
bool AgentState_Dreadnought_ChargeAttackFinal::TakeDamage(Agent& agent, float damage)
{
    if (damage > 0.0f)
        agent.glow = std::clamp(agent.hitPoints / dreadnoughtHitPoints * 80.0f, 0.0f, 100.0f);
    return AgentState::TakeDamage(agent, damage);
}

void AgentState_Dreadnought_GameOverExit::Update(Agent& agent)
{
    const float a = EnemyDifficulty(agent).gameSpeed;
    agent.vy += 0.5f * a;
    agent.ClampVelocity(7.5f * a, 15.0f * a);
    agent.Move();
    if (!IsInPlayfield(agent) && agent.y > 0.0f)
    {
        agent.SetState(AgentState_NotInUse::Instance());
        return;
    }
    FadeGlow(agent);
    Finish(agent);
}

void AgentState_Dreadnought_Retreat::Enter(Agent& agent)
{
    agent.fireTimer = 0.0f;
    agent.stateTimer = 3.0f;
    // No repair unless the command sets a target after this.
    agent.phaseTimer = 0.0f;
}

void AgentState_Dreadnought_Retreat::Update(Agent& agent)
{
    const float a = EnemyDifficulty(agent).gameSpeed;
    SteerSideways(agent, 0.15f * a);
    if (agent.y <= repairHeight)
    {
        agent.Decelerate(0.0f, 0.5f * a);
        // Repairs up to the target, never past it.
        if (agent.hitPoints < agent.phaseTimer)
            agent.hitPoints = std::min(agent.hitPoints + dreadnoughtRepairPerFrame, agent.phaseTimer);
    }
    else
    {
        // It fires while climbing away.
        agent.vy -= 0.5f * a;
        Fire(agent, 1.0f);
    }
    agent.ClampVelocity(6.0f * a, 6.0f * a);
    agent.Move();
    FadeGlow(agent);
    Finish(agent);
}

void AgentState_Dreadnought_FiringAttack::Enter(Agent& agent)
{
    // Salvo pairs still to fire.
    agent.stateTimer = 13.0f;
    agent.fireTimer = 0.0f;
}

void AgentState_Dreadnought_FiringAttack::Update(Agent& agent)
{
    const Difficulty& level = EnemyDifficulty(agent);
    const float a = level.gameSpeed;
    SteerSideways(agent, 0.5f * a);
    if (agent.y >= 600.0f)
        agent.Decelerate(0.0f, 0.1f * a);
    else
        agent.vy += 0.5f * a;
    agent.ClampVelocity(7.5f * a, 9.0f * a);
    agent.Move();
    if (agent.y >= hoverLine)
    {
        if (CountDown(agent.fireTimer))
        {
            FireSalvo(agent, -23.0f, 42.0f);
            FireSalvo(agent, 23.0f, 42.0f);
            agent.stateTimer -= 1.0f;
            if (agent.stateTimer > 0.0f)
            {
                agent.fireTimer = 0.05f * level.enemyFireDelay;
            }
            else
            {
                // Time left over from an interrupted charge keeps the guns going a little longer.
                if (CountDown(agent.attackValue))
                {
                    agent.SetState(AgentState_Dreadnought_Hovering::Instance());
                }
            }
        }
    }
    FadeGlow(agent);
    Finish(agent);
}

// ---- destruction ----

void AgentState_Dreadnought_Dying::Enter(Agent& agent)
{
    agent.fireTimer = dyingSeconds;
}

void AgentState_Dreadnought_Dying::Update(Agent& agent)
{
    const std::uint32_t frameCount = agent.GetWorld().GetFrameCount();
    if (frameCount % 2 == 0)
        LaunchSecondaryBlast(agent, agent.scale * 150.0f, 0.7f, 1.5f);
    if (frameCount % 6 == 0)
        PlayEnemySound(agent, 4, SoundExplSmall, 45.0f, 1.0f);
    agent.Move();
    if (CountDown(agent.fireTimer))
    {
        agent.SetState(AgentState_Dreadnought_Explosion::Instance());
    }
}

void AgentState_Dreadnought_Dying::Draw(Agent& agent, lumora::IView& view, float scrollX)
{
    const float k = (agent.fireTimer / dyingSeconds) * 0.75f + 0.25f;
    view.DrawSpriteRotated(agent.spriteSet, static_cast<int>(agent.frame), agent.x - scrollX, agent.y,
                           agent.rotation, agent.scale, lumora::RenderStyleColoured(k, k, k, 1.0f));
}

void AgentState_Dreadnought_Dying::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawExplosionLightD(agent, view, scrollX);
}

void AgentState_Dreadnought_Dying::DrawHud(Agent& agent, lumora::IView& view)
{
    agent.DrawBossEnergyBar(view, dreadnoughtHitPoints, bossLowHitPoints);
}

void AgentState_Dreadnought_Explosion::Enter(Agent& agent)
{
    World& world = agent.GetWorld();
    agent.vx = 0.0f;
    agent.vy = 0.0f;
    SpawnDebrisScaled(agent, 21.0f, DebrisKind::Shrapnel, 1.5f, 1.75f);
    SpawnDebrisScaled(agent, 31.0f, DebrisKind::Shrapnel, 1.6f, 1.5f);
    SpawnDebrisScaled(agent, 41.0f, DebrisKind::FireballTiny, 1.1f, 1.35f);
    const float shipShapedScale = world.GetShrapnel().GetRandom().Range(1.2f, 1.8f);
    SpawnDebrisScaled(agent, 101.0f, DebrisKind::ShrapnelShipShaped, shipShapedScale, 1.35f);
    agent.frame = 0.0f;
    agent.spriteSet = SpriteExplMedium;
    agent.scale *= 2.0f;
    PlayEnemySound(agent, 4, SoundExplLarge, 85.0f, 1.0f);
    world.GetPlayers().EndLevel();
    world.SetBossDestroyed(true);
}

void AgentState_Dreadnought_Explosion::Update(Agent& agent)
{
    if (agent.frame < 20.0f)
        LaunchSecondaryBlast(agent, 364.8f, 0.6f, 1.0f);
    agent.Move();
    if (AnimateForward(agent, 0.5f, 45.0f))
        agent.SetState(AgentState_NotInUse::Instance());
}

void AgentState_Dreadnought_Explosion::Draw(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawSprite(agent, view, scrollX);
}

void AgentState_Dreadnought_Explosion::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawExplosionLightD(agent, view, scrollX);
}
