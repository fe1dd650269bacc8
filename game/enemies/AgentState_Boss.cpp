// The boss ships' shared states and helpers, driven by each boss's design row.
#include "game/enemies/AgentState_Boss.h"

#include "engine/display/IView.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/assets/GameResources.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Player.h"
#include "game/world/WorldTiming.h"

#include <algorithm>
#include <cmath>

namespace
{
// The speed is multiplied by the level's enemyShotSpeed when fired.
constexpr float bossShotSpeed = 10.0f;
// This is the length of a charge attack, counted down in attackValue.
constexpr float chargeSeconds = 1.35f;
} // namespace

// ---- flying slots ----

void AgentState_BossFamily_BASE::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    const BossDesign& design = Design();
    agent.DrawGlow(view, scrollX, design.glowInner, design.glowOuter, design.glowInnerGrow,
                   design.glowOuterGrow);
}

void AgentState_BossFamily_BASE::DrawHud(Agent& agent, lumora::IView& view)
{
    agent.DrawBossEnergyBar(view, Design().hitPoints, bossLowHitPoints);
}

float AgentState_BossFamily_BASE::GetMass(Agent&)
{
    return Design().mass;
}

void AgentState_BossFamily_BASE::Kill(Agent& agent)
{
    // The dying state comes from the design row, so each boss uses its own.
    agent.SetState(Design().dying());
}

std::int32_t AgentState_BossFamily_BASE::GetScore(Agent& agent)
{
    return ScaledScore(agent, Design().score);
}

bool AgentState_BossFamily_BASE::TakeDamage(Agent& agent, float damage)
{
    // Unlike the base rule, this never returns true, even at 0 hitPoints. A flying boss is only
    // reported destroyed through TakeFinalDiveDamage.
    Flash(agent, damage);
    if (damage >= 0.0f)
        agent.hitPoints = std::max(0.0f, agent.hitPoints - damage);
    return false;
}

void AgentState_BossFamily_BASE::Flash(Agent& agent, float damage) const
{
    // The flash is taken before the damage, so it weakens as the ship wears down.
    if (damage > 0.0f)
        agent.glow = std::clamp(agent.hitPoints / Design().hitPoints * 80.0f, 0.0f, 100.0f);
}

void AgentState_BossFamily_BASE::FadeGlow(Agent& agent)
{
    if (agent.glow > 0.0f)
        agent.glow = std::max(0.0f, agent.glow - 4.0f);
}

void AgentState_BossFamily_BASE::Fire(Agent& agent, const BossDesign& design)
{
    const Difficulty& level = EnemyDifficulty(agent);
    // Nothing happens until the fire timer runs out.
    if (!CountDown(agent.fireTimer))
        return;
    FireAtFirstShip(agent, design.shot(), bossShotSpeed * level.enemyShotSpeed);
    // stateTimer holds the shots still to come in this burst.
    bool burstOver = false;
    // stateTimer at 0 means a new burst. With burstShots 3, the first shot sets it to 2, the
    // second leaves 1, and the third reaches 0. That ends the burst, so the longer burstPause
    // follows.
    if (agent.stateTimer > 0.0f)
    {
        agent.stateTimer -= 1.0f;
        burstOver = agent.stateTimer <= 0.0f;
    }
    else
    {
        agent.stateTimer = static_cast<float>(design.burstShots - 1);
    }
    // Both gaps scale with the level's enemyFireDelay.
    agent.fireTimer =
        burstOver ? design.burstPause * level.enemyFireDelay : design.shotGap * level.enemyFireDelay;
}

void AgentState_BossFamily_BASE::Smoke(Agent& agent)
{
    // Once at or below bossLowHitPoints, smoke comes out on every second frame.
    if (agent.hitPoints <= bossLowHitPoints && agent.GetWorld().GetFrameCount() % 2 == 0)
        LaunchDamageSmoke(agent);
}

void AgentState_BossFamily_BASE::EngineSound(Agent& agent, const BossDesign& design)
{
    agent.PlayEngineSound(1, SoundBoss, design.engineVolume, 80.0f, design.enginePitch);
}

void AgentState_BossFamily_BASE::Bank(Agent& agent, const BossDesign& design)
{
    agent.BankFrame(58.0f, 70.0f, 82.0f, design.topSpeed * EnemyDifficulty(agent).gameSpeed);
}

void AgentState_BossFamily_BASE::Finish(Agent& agent, const BossDesign& design)
{
    Smoke(agent);
    EngineSound(agent, design);
    Bank(agent, design);
}

void AgentState_BossFamily_BASE::FireAndFinish(Agent& agent, const BossDesign& design)
{
    // The order is glow fade, then firing, then smoke, engine sound and banking.
    FadeGlow(agent);
    Fire(agent, design);
    Finish(agent, design);
}

void AgentState_BossFamily_BASE::EnterFlyingUp(Agent& agent, const BossDesign& design)
{
    const Difficulty& level = EnemyDifficulty(agent);
    agent.hitPoints = design.hitPoints;
    agent.spriteSet = design.spriteSet;
    // Frame 12 is the middle of the facing-up frames 0 to 24.
    agent.frame = 12.0f;
    // The first shot comes 2.7 fire delays after the boss appears.
    agent.fireTimer = 2.7f * level.enemyFireDelay;
    agent.sway = 0.1f * level.gameSpeed;
    // The boss starts at full leftward speed with a positive sway, so its first swing is back to
    // the right.
    agent.vx = -design.topSpeed * level.gameSpeed;
    agent.scale = design.arrivalScale;
}

void AgentState_BossFamily_BASE::UpdateFlyingUp(Agent& agent, const BossDesign& design)
{
    const float a = EnemyDifficulty(agent).gameSpeed;
    agent.vx += agent.sway;
    // The sway reverses at top speed, which gives an endless side-to-side weave.
    if (std::abs(agent.vx) >= design.topSpeed * a)
        agent.sway = -agent.sway;
    // The boss gains upward speed each frame until vy reaches -climbSpeed. Neither value is scaled
    // by gameSpeed.
    if (agent.vy > -design.climbSpeed)
        agent.vy -= design.climbAcceleration;
    agent.Move();
    // It turns over only between bursts.
    if (agent.y <= design.hoverLine && agent.stateTimer <= 0.0f)
        agent.SetState(design.flip());
    // The steps are called one by one instead of through Finish, because this state banks with the
    // facing-up frames and not Bank's 58 to 82.
    FadeGlow(agent);
    Fire(agent, design);
    Smoke(agent);
    EngineSound(agent, design);
    // Frames 0 to 24 show the ship facing up.
    agent.BankFrame(0.0f, 12.0f, 24.0f, design.topSpeed * a);
}

void AgentState_BossFamily_BASE::SteerSideways(Agent& agent, float amount)
{
    // The boss chases the first ship's x while that ship is a target, and otherwise lets its
    // sideways speed die away.
    if (FirstShipIsTarget(agent))
        agent.vx += StepTowards(agent.x, FirstShip(agent).x, amount);
    else
        agent.Decelerate(0.1f * EnemyDifficulty(agent).gameSpeed, 0.0f);
}

void AgentState_BossFamily_BASE::EnterHovering(Agent& agent, const BossDesign& design)
{
    // Hovering begins with a full burst pause before the next shot.
    agent.fireTimer = design.burstPause * EnemyDifficulty(agent).enemyFireDelay;
}

void AgentState_BossFamily_BASE::UpdateHovering(Agent& agent, const BossDesign& design)
{
    // With no ship left in play, the boss leaves through its design's game-over state.
    if (!AnyShipInPlay(agent))
    {
        agent.SetState(design.gameOverExit());
        return;
    }
    const float a = EnemyDifficulty(agent).gameSpeed;
    SteerSideways(agent, 0.15f * a);
    // At or above the hover line the boss brakes vertically. Below it, it climbs by 0.5 gameSpeed
    // per frame.
    if (agent.y <= design.hoverLine)
        agent.Decelerate(0.0f, 0.5f * a);
    else
        agent.vy -= 0.5f * a;
    agent.ClampVelocity(design.topSpeed * a, design.topSpeed * a);
    agent.Move();
    FireAndFinish(agent, design);
}

void AgentState_BossFamily_BASE::EnterChargeAttack(Agent& agent)
{
    // With chargeSeconds at 1.35, the charge lasts 1.35 seconds and then returns to hovering.
    agent.attackValue = chargeSeconds;
}

void AgentState_BossFamily_BASE::UpdateChargeAttack(Agent& agent, const BossDesign& design)
{
    SteerChargeAttack(agent);
    agent.Move();
    FireAndFinish(agent, design);
    if (CountDown(agent.attackValue))
        agent.SetState(design.hovering());
}

bool AgentState_BossFamily_BASE::DropAway(Agent& agent, bool bottomOnly)
{
    const float a = EnemyDifficulty(agent).gameSpeed;
    // The boss accelerates downward, with its speed bounded at 7.5 sideways and 15 vertically,
    // both times gameSpeed.
    agent.vy += 0.5f * a;
    agent.ClampVelocity(7.5f * a, 15.0f * a);
    agent.Move();
    // With bottomOnly, a boss that left past the top edge (y <= 0) is kept. True is returned only
    // when the slot was freed.
    if (IsInPlayfield(agent) || (bottomOnly && agent.y <= 0.0f))
        return false;
    agent.SetState(AgentState_NotInUse::Instance());
    return true;
}

bool AgentState_BossFamily_BASE::TakeFinalDiveDamage(Agent& agent, float damage)
{
    Flash(agent, damage);
    // The flash comes first, then the base rule, which does report true at 0 hitPoints.
    return AgentState::TakeDamage(agent, damage);
}

// ---- dying ----

void AgentState_BossFamily_Dying::Enter(Agent& agent)
{
    // fireTimer is the dying timer from here on.
    agent.fireTimer = Design().dyingSeconds;
}

void AgentState_BossFamily_Dying::Update(Agent& agent)
{
    const BossDesign& design = Design();
    const std::uint32_t frameCount = agent.GetWorld().GetFrameCount();
    // Blasts go off on every 2nd frame and the rumble plays on every 6th.
    if (frameCount % 2 == 0)
        LaunchSecondaryBlast(agent, agent.scale * 150.0f, design.dyingBlastScaleMin,
                             design.dyingBlastScaleMax);
    if (frameCount % 6 == 0)
        PlayEnemySound(agent, 4, SoundExplSmall, design.dyingRumbleVolume, 1.0f);
    agent.Move();
    // When dyingSeconds run out, the boss turns into its design's explosion.
    if (CountDown(agent.fireTimer))
        agent.SetState(design.explosion());
}

void AgentState_BossFamily_Dying::Draw(Agent& agent, lumora::IView& view, float scrollX)
{
    // The brightness falls from 1 at the start to 0.25 at the end, and is 0.625 halfway.
    const float k = (agent.fireTimer / Design().dyingSeconds) * 0.75f + 0.25f;
    view.DrawSpriteRotated(agent.spriteSet, static_cast<int>(agent.frame), agent.x - scrollX, agent.y,
                           agent.rotation, agent.scale, lumora::RenderStyleColoured(k, k, k, 1.0f));
}

void AgentState_BossFamily_Dying::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    Design().explosionLight(agent, view, scrollX);
}

void AgentState_BossFamily_Dying::DrawHud(Agent& agent, lumora::IView& view)
{
    agent.DrawBossEnergyBar(view, Design().hitPoints, bossLowHitPoints);
}

// ---- explosion ----

void AgentState_BossFamily_Explosion::Enter(Agent& agent)
{
    const BossDesign& design = Design();
    agent.vx = 0.0f;
    agent.vy = 0.0f;
    // The design's debrisCount entries are spawned first, then 101 ship-shaped pieces at a random
    // scale.
    for (int i = 0; i < design.debrisCount; ++i)
    {
        const BossDebris& debris = design.debris[i];
        SpawnDebrisScaled(agent, debris.count, debris.kind, debris.scale, debris.speedFactor);
    }
    // The scale is drawn from the shrapnel pool's generator, not the spawn manager's.
    const float shipShapedScale = agent.GetWorld().GetShrapnel().GetRandom().Range(design.shipShapedScaleMin,
                                                                                   design.shipShapedScaleMax);
    SpawnDebrisScaled(agent, 101.0f, DebrisKind::ShrapnelShipShaped, shipShapedScale,
                      design.shipShapedSpeedFactor);
    agent.frame = 0.0f;
    agent.spriteSet = SpriteExplMedium;
    // The explosion sprite is twice the ship's scale.
    agent.scale *= 2.0f;
    PlayEnemySound(agent, 4, SoundExplLarge, design.blastVolume, 1.0f);
}

void AgentState_BossFamily_Explosion::Update(Agent& agent)
{
    // Blasts spread out to the design's blastDistance during the early frames.
    if (agent.frame < 20.0f)
        LaunchSecondaryBlast(agent, Design().blastDistance, 0.6f, 1.0f);
    agent.Move();
    // The slot is freed once the animation reaches frame 45.
    if (AnimateForward(agent, 0.5f, 45.0f))
        agent.SetState(AgentState_NotInUse::Instance());
}

void AgentState_BossFamily_Explosion::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    Design().explosionLight(agent, view, scrollX);
}
