// The Destroyer's states.
#include "game/enemies/AgentState_Destroyer.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/assets/GameResources.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentShotState.h"
#include "game/enemies/EnemyContext.h"
#include "game/enemies/HeavyAgentHelpers.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Player.h"
#include "game/world/WorldTiming.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float hoverLine = 300.0f;
constexpr float dyingSeconds = 0.3f;

// Wraps the shot's shared instance in a plain function so the design row can hold it as a function
// pointer.
MissileState& PlasmaBullet()
{
    return AgentShotState_PlasmaBullet::Instance();
}
} // namespace

// The values follow BossDesign's field order. A climb of 0 keeps the spawner's speed. Only two
// debris entries are given, so the third is value-initialised and debrisCount says two.
const BossDesign destroyerDesign = {
    destroyerHitPoints,
    SpriteDestroyer, // sprite set
    1.4f,            // scale on arrival
    240.0f,          // mass
    5000.0f,         // score
    150.0f,          // glow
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

// ---- shared slots ----

void AgentState_Destroyer_BASE::SynchronisedAttack(Agent& agent, std::uint32_t kind)
{
    if (kind == 1)
        agent.SetState(AgentState_Destroyer_ChargeAttackFinal::Instance());
    else
        agent.SetState(AgentState_Destroyer_ChargeAttack::Instance());
}

// ---- flying states ----

void AgentState_Destroyer_Flip::Update(Agent& agent)
{
    // vx serves as the phase here: nonzero means still braking, zero means turning over.
    if (agent.vx == 0.0f)
    {
        // Turns over at half the enemy speed towards frame 58; once AnimateForward returns true,
        // hovering begins.
        if (AnimateForward(agent, 0.5f * EnemyDifficulty(agent).enemySpeed, 58.0f))
            agent.SetState(AgentState_Destroyer_Hovering::Instance());
    }
    else
    {
        agent.Decelerate(0.5f, 0.5f);
        // This is true only on the frame braking ends, so the sprite and frame are set once before
        // the other branch takes over.
        if (agent.vx == 0.0f)
        {
            // The turn-over animation runs over frames 25 to 58.
            agent.spriteSet = SpriteDestroyer;
            agent.frame = 25.0f;
        }
    }
    // It neither fires nor banks while flipping; only the glow fades and the engine sounds.
    agent.Move();
    FadeGlow(agent);
    EngineSound(agent, destroyerDesign);
}

void AgentState_Destroyer_ChargeAttackFinal::Update(Agent& agent)
{
    SteerFinalDive(agent);
    agent.Move();
    // Any edge counts, unlike the Dreadnought, which only leaves through the bottom and ends the
    // level.
    if (!IsInPlayfield(agent))
    {
        // Escaped off the bottom: no score.
        agent.SetState(AgentState_NotInUse::Instance());
        return;
    }
    // Runs only after the exit check, so a freed slot never fires.
    FireAndFinish(agent, destroyerDesign);
}

void AgentState_Destroyer_GameOverExit::Update(Agent& agent)
{
    // Passing false frees the slot at any edge; the early return keeps a freed agent from playing
    // its engine.
    if (DropAway(agent, false))
        return;
    FadeGlow(agent);
    EngineSound(agent, destroyerDesign);
    // Smoke is skipped here, unlike Finish.
    Bank(agent, destroyerDesign);
}
