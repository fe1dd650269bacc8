// Interceptor and mini-interceptor behaviour: the dive, the flip and climb, the sideways spin, firing and
// the explosions, with the two sizes' differences in one table each.
#include "game/enemies/AgentState_Interceptor.h"

#include "engine/system/RandomNumberGenerator.h"
#include "game/assets/GameResources.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentShotState.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/Difficulty.h"
#include "game/world/EntityHelpers.h"

// What distinguishes the two sizes. Speeds are multiplied by gameSpeed, intervals by enemyFireDelay.
struct InterceptorDesign
{
    int spriteSet;
    float hitPoints;
    float flyingScale;
    // First interval: Range(0, firstFireMax x G).
    float firstFireMax;
    // Later intervals: Range(fireMin x G, fireMax x G) x the state's factor.
    float fireMin;
    float fireMax;
    // Firing factor while climbing: below 1 fires more often, above 1 less often.
    float climbFireFactor;
    // Called at fire time to get the missile state to launch.
    MissileState& (*shot)();
    // Multiplied by enemyShotSpeed in Fire, not by gameSpeed.
    float shotSpeed;
    // Subtracted from vy each frame, times gameSpeed, during the flip, the roll and the climb.
    // Since y grows downward, this slows the dive and then lifts the ship.
    float climbAcceleration;
    // Caps both velocity components, times gameSpeed, but only while climbing.
    float climbSpeedLimit;
    // The mini-interceptor's sideways dive speeds up to this (0: constant velocity).
    float sidewaysDiveSpeed;
    float enginePitch;
    // The state after the dive. spin follows the flip, climb follows the roll, and explosion is
    // entered on a kill.
    AgentState& (*flip)();
    AgentState& (*spin)();
    AgentState& (*climb)();
    AgentState& (*explosion)();
};

namespace
{
// Single frames for diving and climbing. The flip plays 0 to 16, the roll 82 to 98, and the
// sideways spin loops 99 to 131.
constexpr float diveFrame = 49.0f;
constexpr float climbFrame = 33.0f;
constexpr float flipFirst = 0.0f;
constexpr float flipLast = 16.0f;
constexpr float rollFirst = 82.0f;
constexpr float rollLast = 98.0f;
constexpr float spinFirst = 99.0f;
constexpr float spinLast = 131.0f;
constexpr float explosionLastFrame = 45.0f;
// Above the top edge by more than a sprite: a climbing interceptor has gone.
constexpr float climbOutY = -64.0f;

MissileState& PlasmaBullet()
{
    return AgentShotState_PlasmaBullet::Instance();
}

MissileState& MiniPlasmaBullet()
{
    return AgentShotState_MiniPlasmaBullet::Instance();
}

// With climbFireFactor 0.25, an interceptor fires four times as often while rolling and climbing.
// The mini's factor of 2 halves its rate instead.
const InterceptorDesign interceptor = {
    SpriteInterceptor,
    80.0f,
    0.95f,
    2.0f,
    1.0f,
    2.0f,
    0.25f,
    &PlasmaBullet,
    10.0f,
    0.3f,
    12.0f,
    0.0f,
    1.2f,
    &StateOf<AgentState_Interceptor_FlyingUp_Flip>,
    &StateOf<AgentState_Interceptor_FlyingUp_Spin>,
    &StateOf<AgentState_Interceptor_FlyingUp>,
    &StateOf<AgentState_Interceptor_Explosion>,
};

const InterceptorDesign miniInterceptor = {
    SpriteMiniInterceptor,
    60.0f,
    0.75f,
    1.0f,
    0.75f,
    1.0f,
    2.0f,
    &MiniPlasmaBullet,
    12.0f,
    0.4f,
    14.0f,
    7.5f,
    1.0f,
    &StateOf<AgentState_MiniInterceptor_FlyingUp_Flip>,
    &StateOf<AgentState_MiniInterceptor_FlyingUp_Spin>,
    &StateOf<AgentState_MiniInterceptor_FlyingUp>,
    &StateOf<AgentState_MiniInterceptor_Explosion>,
};

// Every speed and acceleration in these states scales by this.
float A(const Agent& agent)
{
    return EnemyDifficulty(agent).gameSpeed;
}

float AnimationStep(const Agent& agent)
{
    return 0.5f * EnemyDifficulty(agent).enemySpeed;
}

// All interceptor shot timing draws from the agent missile pool's generator.
lumora::RandomNumberGenerator& ShotRandom(const Agent& agent)
{
    return agent.GetWorld().GetAgentMissiles().GetRandom();
}

// Example for an interceptor climbing at G = 1: Range(1, 2) x 0.25 gives 0.25 to 0.5 seconds
// between shots.
void NewFireInterval(Agent& agent, const InterceptorDesign& design, float factor)
{
    const float g = EnemyDifficulty(agent).enemyFireDelay;
    agent.fireTimer = ShotRandom(agent).Range(design.fireMin * g, design.fireMax * g) * factor;
}

void Fire(Agent& agent, const InterceptorDesign& design, float factor)
{
    // Counts down in seconds per frame. A shot is fired only on the frame the timer runs out, and
    // a new interval is drawn then.
    agent.fireTimer -= agentSecondsPerFrame;
    if (agent.fireTimer > 0.0f)
        return;
    agent.fireTimer = 0.0f;
    NewFireInterval(agent, design, factor);
    FireAtFirstShip(agent, design.shot(), design.shotSpeed * EnemyDifficulty(agent).enemyShotSpeed);
}

void EngineSound(Agent& agent, const InterceptorDesign& design)
{
    agent.PlayEngineSound(0, SoundInterceptor, 12.0f, 50.0f, design.enginePitch);
}

// Used only on entering the dive and the sideways flight. These reset hit points, while the flip,
// roll and climb keep the damage already taken.
void EnterFlying(Agent& agent, const InterceptorDesign& design, float frame)
{
    agent.hitPoints = design.hitPoints;
    agent.spriteSet = design.spriteSet;
    agent.frame = frame;
    agent.fireTimer =
        ShotRandom(agent).Range(0.0f, design.firstFireMax * EnemyDifficulty(agent).enemyFireDelay);
    agent.scale = design.flyingScale;
}

void UpdateDive(Agent& agent, const InterceptorDesign& design)
{
    agent.Move();
    agent.BankFrameSplit(131.0f, 129.0f, 100.0f, 102.0f, 2.0f * A(agent));
    // Once the dive reaches turnY it moves to the flip. This frame still fires and sounds the
    // engine.
    if (agent.turnY <= agent.y)
        agent.SetState(design.flip());
    Fire(agent, design, 1.0f);
    EngineSound(agent, design);
}

void EnterFlipOrRoll(Agent& agent, const InterceptorDesign& design, float frame)
{
    agent.frame = frame;
    agent.spriteSet = design.spriteSet;
    PlayEnemySound(agent, 11, SoundInterceptorFlip, 25.0f, 1.0f);
}

void UpdateFlip(Agent& agent, const InterceptorDesign& design)
{
    agent.vy -= design.climbAcceleration * A(agent);
    agent.Move();
    // The flip plays forward to frame 16 and never fires.
    if (AnimateForward(agent, AnimationStep(agent), flipLast))
        agent.SetState(design.spin());
    EngineSound(agent, design);
}

void UpdateRoll(Agent& agent, const InterceptorDesign& design)
{
    agent.vy -= design.climbAcceleration * A(agent);
    agent.Move();
    // At the end of the roll the climb takes over, keeping the fire timer set on entering the
    // roll.
    if (AnimateForward(agent, AnimationStep(agent), rollLast))
        agent.SetState(design.climb());
    Fire(agent, design, design.climbFireFactor);
    EngineSound(agent, design);
}

void UpdateClimb(Agent& agent, const InterceptorDesign& design)
{
    const float a = A(agent);
    agent.vy -= design.climbAcceleration * a;
    // Example: an interceptor at gameSpeed 1 is held to 12 per frame on each axis, a
    // mini-interceptor to 14.
    agent.ClampVelocity(design.climbSpeedLimit * a, design.climbSpeedLimit * a);
    agent.Move();
    if (agent.y < climbOutY)
    {
        // Gone: a freed slot neither fires nor sounds its engine.
        agent.SetState(AgentState_NotInUse::Instance());
        return;
    }
    Fire(agent, design, design.climbFireFactor);
    EngineSound(agent, design);
}

void UpdateSideways(Agent& agent, const InterceptorDesign& design)
{
    const float a = A(agent);
    agent.Move();
    // Only the mini-interceptor, with 7.5, speeds up downward by 0.25 x gameSpeed per frame. The
    // interceptor's 0 keeps its spawn velocity.
    if (design.sidewaysDiveSpeed > 0.0f && agent.vy < design.sidewaysDiveSpeed * a)
        agent.vy += 0.25f * a;
    if (agent.turnY <= agent.y)
    {
        // On the first frame at turnY a side is picked. r below 0.5 gives side 0, which goes right
        // at 3 x gameSpeed; otherwise it goes left. vx is then nonzero, so the choice is made
        // once.
        if (agent.vx == 0.0f)
        {
            const float r = agent.GetWorld().GetAgents().GetRandom().Range(0.0f, 1.0f);
            const int side = static_cast<int>(2.0f * r);
            agent.vx = side == 0 ? 3.0f * a : -3.0f * a;
        }
        else if (agent.vx > 0.0f)
        {
            // Moving right, it spins forward through 99 to 131 and wraps to 99. Moving left, it
            // plays backward and wraps to 131.
            if (AnimateForward(agent, AnimationStep(agent), spinLast))
                agent.frame = spinFirst;
        }
        else if (AnimateBackward(agent, AnimationStep(agent), spinFirst))
        {
            agent.frame = spinLast;
        }
    }
    // Return at once so a freed slot neither fires nor sounds its engine.
    if (!IsInPlayfield(agent))
    {
        agent.SetState(AgentState_NotInUse::Instance());
        return;
    }
    Fire(agent, design, 1.0f);
    EngineSound(agent, design);
}

void EnterExplosion(Agent& agent, float shrapnel, float fireballs, float shipShaped, float pitch)
{
    // The explosion drifts on at half the ship's velocity.
    agent.vx *= 0.5f;
    agent.vy *= 0.5f;
    SpawnExplosionDebris(agent, shrapnel, fireballs, shipShaped);
    agent.spriteSet = SpriteExplMedium;
    agent.frame = 0.0f;
    PlayEnemySound(agent, 4, SoundExplMedium, 35.0f, pitch);
}
} // namespace

float AgentState_InterceptorFamily_BASE::GetDamage(Agent& agent)
{
    return agent.hitPoints;
}

std::int32_t AgentState_InterceptorFamily_BASE::GetScore(Agent& agent)
{
    return ScaledScore(agent, 100.0f);
}

void AgentState_InterceptorFamily_BASE::Kill(Agent& agent)
{
    // The design is read before SetState, because the explosion states are not family rows and
    // have no Design.
    const InterceptorDesign& design = Design();
    // The interceptor's explosion Enter picks a random scale of 1.1 to 1.2. The mini's sets none,
    // which is why it is set here afterwards.
    agent.SetState(design.explosion());
    // The mini-interceptor's explosion keeps a fixed, smaller size.
    if (&design == &miniInterceptor)
        agent.scale = 0.85f;
}

const InterceptorDesign& AgentState_InterceptorFamily_BASE::Design() const
{
    // Only the size decides the design; the phase decides which code runs.
    return Size() == InterceptorSize::Interceptor ? interceptor : miniInterceptor;
}

void AgentState_InterceptorFamily_BASE::Enter(Agent& agent)
{
    const InterceptorDesign& design = Design();
    switch (Phase())
    {
    case InterceptorPhase::FlyingDown:
        EnterFlying(agent, design, diveFrame);
        break;
    case InterceptorPhase::Flip:
        EnterFlipOrRoll(agent, design, flipFirst);
        break;
    case InterceptorPhase::Spin:
        EnterFlipOrRoll(agent, design, rollFirst);
        // The fire timer is reloaded with the climbing factor on entering the roll, so the faster
        // or slower rate starts at the roll, not at the climb.
        NewFireInterval(agent, design, design.climbFireFactor);
        break;
    case InterceptorPhase::FlyingUp:
        // The climb keeps the hit points and fire timer it had in the roll.
        agent.frame = climbFrame;
        agent.spriteSet = design.spriteSet;
        break;
    case InterceptorPhase::SpinOffSideways:
        EnterFlying(agent, design, spinFirst);
        break;
    }
}

void AgentState_InterceptorFamily_BASE::Update(Agent& agent)
{
    const InterceptorDesign& design = Design();
    switch (Phase())
    {
    case InterceptorPhase::FlyingDown:
        UpdateDive(agent, design);
        break;
    case InterceptorPhase::Flip:
        UpdateFlip(agent, design);
        break;
    case InterceptorPhase::Spin:
        UpdateRoll(agent, design);
        break;
    case InterceptorPhase::FlyingUp:
        UpdateClimb(agent, design);
        break;
    case InterceptorPhase::SpinOffSideways:
        UpdateSideways(agent, design);
        break;
    }
}

void AgentState_InterceptorFamily_Explosion::Update(Agent& agent)
{
    // Slowing scales with gameSpeed. The animation steps a fixed 0.5 frames per frame from 0 to
    // 45, whatever enemySpeed is.
    const float slowing = 0.05f * A(agent);
    agent.Decelerate(slowing, slowing);
    agent.Move();
    if (AnimateForward(agent, 0.5f, explosionLastFrame))
        agent.SetState(AgentState_NotInUse::Instance());
}

void AgentState_InterceptorFamily_Explosion::DrawLights(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawExplosionLightA(agent, view, scrollX, 1.0f);
}

void AgentState_Interceptor_Explosion::Enter(Agent& agent)
{
    // Arguments in order: shrapnel, fireballs, ship-shaped debris, pitch. The mini's explosion has
    // fewer shrapnel, more fireballs and a higher pitch.
    EnterExplosion(agent, 11.0f, 9.0f, 11.0f, 1.0f);
    lumora::RandomNumberGenerator& random = agent.GetWorld().GetExplosions().GetRandom();
    agent.rotation = random.Range(0.0f, 360.0f);
    agent.scale = random.Range(1.1f, 1.2f);
}

void AgentState_MiniInterceptor_Explosion::Enter(Agent& agent)
{
    EnterExplosion(agent, 7.0f, 13.0f, 11.0f, 1.2f);
}
