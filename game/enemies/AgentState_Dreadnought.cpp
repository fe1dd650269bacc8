// The Dreadnought's states and its response to the script's commands.
#include "game/enemies/AgentState_Dreadnought.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/resources/ISpriteResource.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/assets/GameResources.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentShotState.h"
#include "game/enemies/AgentState_Destroyer.h"
#include "game/enemies/AgentState_Interceptor.h"
#include "game/enemies/EnemyContext.h"
#include "game/enemies/HeavyAgentHelpers.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Player.h"
#include "game/world/PlayerManager.h"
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

MissileState& PlasmaBulletHoming()
{
    return AgentShotState_PlasmaBulletHoming::Instance();
}
} // namespace

const BossDesign dreadnoughtDesign = {
    dreadnoughtHitPoints,
    dreadnoughtSpriteSet,
    1.9f,     // scale on arrival
    10000.0f, // mass
    10000.0f, // score
    140.0f,   // glow
    142.0f,
    -4.0f,
    2.0f,
    25.0f, // engine volume
    0.9f,  // engine pitch
    6.0f,  // top speed
    hoverLine,
    1.5f, // climb
    0.05f,
    &PlasmaBulletHoming,
    2,     // shots a burst
    0.1f,  // between shots
    1.35f, // between bursts
    dyingSeconds,
    0.7f, // dying blasts' scale
    1.5f,
    45.0f, // rumble volume
    &DrawExplosionLightD,
    {{21.0f, DebrisKind::Shrapnel, 1.5f, 1.75f},
     {31.0f, DebrisKind::Shrapnel, 1.6f, 1.5f},
     {41.0f, DebrisKind::FireballTiny, 1.1f, 1.35f}},
    3,
    1.2f, // ship-shaped debris scale
    1.8f,
    1.35f,
    364.8f, // explosion blasts' reach
    85.0f,  // explosion volume
    &StateOf<AgentState_Dreadnought_Flip>,
    &StateOf<AgentState_Dreadnought_Hovering>,
    &StateOf<AgentState_Dreadnought_GameOverExit>,
    &StateOf<AgentState_Dreadnought_Dying>,
    &StateOf<AgentState_Dreadnought_Explosion>,
};

// ---- shared slots ----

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

void AgentState_Dreadnought_BASE::LaunchFighter(Agent& agent, bool right)
{
    EnemyContext& world = agent.GetWorld();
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

// ---- flying states ----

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
    EngineSound(agent, dreadnoughtDesign);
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
    FireAndFinish(agent, dreadnoughtDesign);
}

void AgentState_Dreadnought_GameOverExit::Update(Agent& agent)
{
    // Unlike the Destroyer it may start above the screen, withdrawn to repair: only the bottom edge frees it.
    if (DropAway(agent, true))
        return;
    FadeGlow(agent);
    Finish(agent, dreadnoughtDesign);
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
        Fire(agent, dreadnoughtDesign);
    }
    agent.ClampVelocity(dreadnoughtDesign.topSpeed * a, dreadnoughtDesign.topSpeed * a);
    agent.Move();
    FadeGlow(agent);
    Finish(agent, dreadnoughtDesign);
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
    Finish(agent, dreadnoughtDesign);
}

// ---- destruction ----

void AgentState_Dreadnought_Explosion::Enter(Agent& agent)
{
    AgentState_BossFamily_Explosion::Enter(agent);
    EnemyContext& world = agent.GetWorld();
    world.GetPlayers().EndLevel();
    world.SetBossDestroyed(true);
}
