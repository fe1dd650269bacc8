// The Destroyer's states.
#include "game/enemies/AgentState_Destroyer.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentShotState.h"
#include "game/enemies/HeavyAgentHelpers.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Player.h"
#include "game/world/World.h"
#include "game/world/WorldTiming.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float hoverLine = 300.0f;
constexpr float dyingSeconds = 0.3f;
} // namespace

// ---- shared slots ----

void AgentState_Destroyer_BASE::Draw(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawSprite(agent, view, scrollX);
}

void AgentState_Destroyer_BASE::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    agent.DrawGlow(view, scrollX, 150.0f, 152.0f, -8.0f, 4.0f);
}

void AgentState_Destroyer_BASE::DrawHud(Agent& agent, lumora::IView& view)
{
    agent.DrawBossEnergyBar(view, destroyerHitPoints, bossLowHitPoints);
}

void AgentState_Destroyer_BASE::Kill(Agent& agent)
{
    agent.SetState(AgentState_Destroyer_Dying::Instance());
}

std::int32_t AgentState_Destroyer_BASE::GetScore(Agent& agent)
{
    return ScaledScore(agent, 5000.0f);
}

void AgentState_Destroyer_BASE::SynchronisedAttack(Agent& agent, std::uint32_t kind)
{
    if (kind == 1)
        agent.SetState(AgentState_Destroyer_ChargeAttackFinal::Instance());
    else
        agent.SetState(AgentState_Destroyer_ChargeAttack::Instance());
}

bool AgentState_Destroyer_BASE::TakeDamage(Agent& agent, float damage)
{
    // The flash is taken before the damage, so it weakens as the ship wears down.
    if (damage > 0.0f)
        agent.glow = std::clamp(agent.hitPoints / destroyerHitPoints * 80.0f, 0.0f, 100.0f);
    if (damage >= 0.0f)
        agent.hitPoints = std::max(0.0f, agent.hitPoints - damage);
    return false;
}

void AgentState_Destroyer_BASE::FadeGlow(Agent& agent)
{
    if (agent.glow > 0.0f)
        agent.glow = std::max(0.0f, agent.glow - 4.0f);
}

void AgentState_Destroyer_BASE::Fire(Agent& agent, float f)
{
    const Difficulty& level = EnemyDifficulty(agent);
    if (CountDown(agent.fireTimer))
    {
        FireAtFirstShip(agent, AgentShotState_PlasmaBullet::Instance(), 10.0f * level.enemyShotSpeed);
        // stateTimer holds the shots still to come in this burst of three.
        bool burstOver = false;
        if (agent.stateTimer > 0.0f)
        {
            agent.stateTimer -= 1.0f;
            burstOver = agent.stateTimer <= 0.0f;
        }
        else
        {
            agent.stateTimer = 2.0f;
        }
        agent.fireTimer = burstOver ? 0.9f * level.enemyFireDelay * f : 0.25f * level.enemyFireDelay;
    }
    if (agent.hitPoints <= bossLowHitPoints && agent.GetWorld().GetFrameCount() % 2 == 0)
        LaunchDamageSmoke(agent);
}

void AgentState_Destroyer_BASE::EngineSound(Agent& agent)
{
    agent.PlayEngineSound(1, SoundBoss, 20.0f, 80.0f, 1.0f);
}

void AgentState_Destroyer_BASE::Bank(Agent& agent)
{
    agent.BankFrame(58.0f, 70.0f, 82.0f, 8.0f * EnemyDifficulty(agent).gameSpeed);
}

// ---- flying states ----

void AgentState_Destroyer_FlyingUp::Enter(Agent& agent)
{
    const Difficulty& level = EnemyDifficulty(agent);
    agent.hitPoints = destroyerHitPoints;
    agent.spriteSet = SpriteDestroyer;
    agent.frame = 12.0f;
    agent.fireTimer = 2.7f * level.enemyFireDelay;
    agent.sway = 0.1f * level.gameSpeed;
    agent.vx = -8.0f * level.gameSpeed;
    agent.scale = 1.4f;
}

void AgentState_Destroyer_FlyingUp::Update(Agent& agent)
{
    const float a = EnemyDifficulty(agent).gameSpeed;
    agent.vx += agent.sway;
    if (std::abs(agent.vx) >= 8.0f * a)
        agent.sway = -agent.sway;
    agent.Move();
    // It turns over only between bursts.
    if (agent.y <= hoverLine && agent.stateTimer <= 0.0f)
        agent.SetState(AgentState_Destroyer_Flip::Instance());
    FadeGlow(agent);
    Fire(agent, 1.0f);
    EngineSound(agent);
    // Frames 0 to 24 show the ship facing up.
    agent.BankFrame(0.0f, 12.0f, 24.0f, 8.0f * a);
}

void AgentState_Destroyer_Flip::Update(Agent& agent)
{
    if (agent.vx == 0.0f)
    {
        if (AnimateForward(agent, 0.5f * EnemyDifficulty(agent).enemySpeed, 58.0f))
            agent.SetState(AgentState_Destroyer_Hovering::Instance());
    }
    else
    {
        agent.Decelerate(0.5f, 0.5f);
        if (agent.vx == 0.0f)
        {
            // The turn-over animation runs over frames 25 to 58.
            agent.spriteSet = SpriteDestroyer;
            agent.frame = 25.0f;
        }
    }
    agent.Move();
    FadeGlow(agent);
    EngineSound(agent);
}

void AgentState_Destroyer_Hovering::Enter(Agent& agent)
{
    agent.fireTimer = 0.9f * EnemyDifficulty(agent).enemyFireDelay;
}

void AgentState_Destroyer_Hovering::Update(Agent& agent)
{
    if (!AnyShipInPlay(agent))
    {
        agent.SetState(AgentState_Destroyer_GameOverExit::Instance());
        return;
    }
    const float a = EnemyDifficulty(agent).gameSpeed;
    if (FirstShipIsTarget(agent))
        agent.vx += StepTowards(agent.x, FirstShip(agent).x, 0.15f * a);
    else
        agent.Decelerate(0.1f * a, 0.0f);
    if (agent.y <= hoverLine)
        agent.Decelerate(0.0f, 0.5f * a);
    else
        agent.vy -= 0.5f * a;
    agent.ClampVelocity(8.0f * a, 8.0f * a);
    agent.Move();
    FadeGlow(agent);
    Fire(agent, 1.0f);
    EngineSound(agent);
    Bank(agent);
}

void AgentState_Destroyer_ChargeAttack::Enter(Agent& agent)
{
    agent.attackValue = 1.35f;
}

void AgentState_Destroyer_ChargeAttack::Update(Agent& agent)
{
    SteerChargeAttack(agent);
    agent.Move();
    FadeGlow(agent);
    Fire(agent, 1.0f);
    EngineSound(agent);
    Bank(agent);
    if (CountDown(agent.attackValue))
    {
        agent.SetState(AgentState_Destroyer_Hovering::Instance());
    }
}

void AgentState_Destroyer_ChargeAttackFinal::Enter(Agent& agent)
{
    // The dive always gives the ship a last chance.
    RaiseToFinalDiveHitPoints(agent, bossFinalDiveHitPoints);
}

void AgentState_Destroyer_ChargeAttackFinal::Update(Agent& agent)
{
    SteerFinalDive(agent);
    agent.Move();
    if (!IsInPlayfield(agent))
    {
        // Escaped off the bottom: no score.
        agent.SetState(AgentState_NotInUse::Instance());
        return;
    }
    FadeGlow(agent);
    Fire(agent, 1.0f);
    EngineSound(agent);
    Bank(agent);
}

// Past the boss states' own rule, which never lets the Destroyer die: in its final dive it dies as any agent.
bool AgentState_Destroyer_ChargeAttackFinal::TakeDamage(Agent& agent, float damage)
{
    if (damage > 0.0f)
        agent.glow = std::clamp(agent.hitPoints / destroyerHitPoints * 80.0f, 0.0f, 100.0f);
    return AgentState::TakeDamage(agent, damage);
}

void AgentState_Destroyer_GameOverExit::Update(Agent& agent)
{
    const float a = EnemyDifficulty(agent).gameSpeed;
    agent.vy += 0.5f * a;
    agent.ClampVelocity(7.5f * a, 15.0f * a);
    agent.Move();
    if (!IsInPlayfield(agent))
    {
        agent.SetState(AgentState_NotInUse::Instance());
        return;
    }
    FadeGlow(agent);
    EngineSound(agent);
    Bank(agent);
}

// ---- destruction ----

void AgentState_Destroyer_Dying::Enter(Agent& agent)
{
    // fireTimer is the dying timer from here on.
    agent.fireTimer = dyingSeconds;
}

void AgentState_Destroyer_Dying::Update(Agent& agent)
{
    const std::uint32_t frameCount = agent.GetWorld().GetFrameCount();
    if (frameCount % 2 == 0)
        LaunchSecondaryBlast(agent, agent.scale * 150.0f, 0.5f, 1.0f);
    if (frameCount % 6 == 0)
        PlayEnemySound(agent, 4, SoundExplSmall, 40.0f, 1.0f);
    agent.Move();
    if (CountDown(agent.fireTimer))
    {
        agent.SetState(AgentState_Destroyer_Explosion::Instance());
    }
}

void AgentState_Destroyer_Dying::Draw(Agent& agent, lumora::IView& view, float scrollX)
{
    const float k = (agent.fireTimer / dyingSeconds) * 0.75f + 0.25f;
    view.DrawSpriteRotated(agent.spriteSet, static_cast<int>(agent.frame), agent.x - scrollX, agent.y,
                           agent.rotation, agent.scale, lumora::RenderStyleColoured(k, k, k, 1.0f));
}

void AgentState_Destroyer_Dying::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawExplosionLightC(agent, view, scrollX);
}

void AgentState_Destroyer_Dying::DrawHud(Agent& agent, lumora::IView& view)
{
    agent.DrawBossEnergyBar(view, destroyerHitPoints, bossLowHitPoints);
}

void AgentState_Destroyer_Explosion::Enter(Agent& agent)
{
    agent.vx = 0.0f;
    agent.vy = 0.0f;
    SpawnDebrisScaled(agent, 31.0f, DebrisKind::Shrapnel, 1.5f, 1.5f);
    SpawnDebrisScaled(agent, 41.0f, DebrisKind::FireballTiny, 1.1f, 1.25f);
    const float shipShapedScale = agent.GetWorld().GetShrapnel().GetRandom().Range(1.0f, 1.7f);
    SpawnDebrisScaled(agent, 101.0f, DebrisKind::ShrapnelShipShaped, shipShapedScale, 1.25f);
    agent.frame = 0.0f;
    agent.spriteSet = SpriteExplMedium;
    agent.scale *= 2.0f;
    PlayEnemySound(agent, 4, SoundExplLarge, 80.0f, 1.0f);
}

void AgentState_Destroyer_Explosion::Update(Agent& agent)
{
    if (agent.frame < 20.0f)
        LaunchSecondaryBlast(agent, 268.8f, 0.6f, 1.0f);
    agent.Move();
    if (AnimateForward(agent, 0.5f, 45.0f))
        agent.SetState(AgentState_NotInUse::Instance());
}

void AgentState_Destroyer_Explosion::Draw(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawSprite(agent, view, scrollX);
}

void AgentState_Destroyer_Explosion::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawExplosionLightC(agent, view, scrollX);
}
