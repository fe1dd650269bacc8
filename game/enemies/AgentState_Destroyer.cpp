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

template <class T> AgentState& StateOf()
{
    return T::Instance();
}

MissileState& PlasmaBullet()
{
    return AgentShotState_PlasmaBullet::Instance();
}

const BossDesign destroyer = {
    destroyerHitPoints,
    13,      // sprite set
    1.4f,    // scale on arrival
    240.0f,  // mass
    5000.0f, // score
    150.0f,  // glow
    152.0f,
    -8.0f,
    4.0f,
    20.0f, // engine volume
    1.0f,  // engine pitch
    8.0f,  // top speed
    hoverLine,
    0.0f, // climb
    0.0f,
    &PlasmaBullet,
    3,     // shots a burst
    0.25f, // between shots
    0.9f,  // between bursts
    dyingSeconds,
    0.5f, // dying blasts' scale
    1.0f,
    40.0f, // rumble volume
    &DrawExplosionLightC,
    {{31.0f, DebrisKind::Shrapnel, 1.5f, 1.5f}, {41.0f, DebrisKind::FireballTiny, 1.1f, 1.25f}},
    2,
    1.0f, // ship-shaped debris scale
    1.7f,
    1.25f,
    268.8f, // explosion blasts' reach
    80.0f,  // explosion volume
    &StateOf<AgentState_Destroyer_Flip>,
    &StateOf<AgentState_Destroyer_Hovering>,
    &StateOf<AgentState_Destroyer_GameOverExit>,
    &StateOf<AgentState_Destroyer_Dying>,
    &StateOf<AgentState_Destroyer_Explosion>,
};
} // namespace

// ---- shared slots ----

const BossDesign& AgentState_Destroyer_BASE::Design() const
{
    return destroyer;
}

void AgentState_Destroyer_BASE::SynchronisedAttack(Agent& agent, std::uint32_t kind)
{
    if (kind == 1)
        agent.SetState(AgentState_Destroyer_ChargeAttackFinal::Instance());
    else
        agent.SetState(AgentState_Destroyer_ChargeAttack::Instance());
}

// ---- flying states ----

AgentState_Destroyer_FlyingUp& AgentState_Destroyer_FlyingUp::Instance()
{
    static AgentState_Destroyer_FlyingUp instance;
    return instance;
}

AgentState_Destroyer_Flip& AgentState_Destroyer_Flip::Instance()
{
    static AgentState_Destroyer_Flip instance;
    return instance;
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
            agent.spriteSet = 13;
            agent.frame = 25.0f;
        }
    }
    agent.Move();
    FadeGlow(agent);
    EngineSound(agent, destroyer);
}

AgentState_Destroyer_Hovering& AgentState_Destroyer_Hovering::Instance()
{
    static AgentState_Destroyer_Hovering instance;
    return instance;
}

AgentState_Destroyer_ChargeAttack& AgentState_Destroyer_ChargeAttack::Instance()
{
    static AgentState_Destroyer_ChargeAttack instance;
    return instance;
}

AgentState_Destroyer_ChargeAttackFinal& AgentState_Destroyer_ChargeAttackFinal::Instance()
{
    static AgentState_Destroyer_ChargeAttackFinal instance;
    return instance;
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
    FireAndFinish(agent, destroyer);
}

AgentState_Destroyer_GameOverExit& AgentState_Destroyer_GameOverExit::Instance()
{
    static AgentState_Destroyer_GameOverExit instance;
    return instance;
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
    EngineSound(agent, destroyer);
    Bank(agent, destroyer);
}

// ---- destruction ----

AgentState_Destroyer_Dying& AgentState_Destroyer_Dying::Instance()
{
    static AgentState_Destroyer_Dying instance;
    return instance;
}

const BossDesign& AgentState_Destroyer_Dying::Design() const
{
    return destroyer;
}

AgentState_Destroyer_Explosion& AgentState_Destroyer_Explosion::Instance()
{
    static AgentState_Destroyer_Explosion instance;
    return instance;
}

const BossDesign& AgentState_Destroyer_Explosion::Design() const
{
    return destroyer;
}
