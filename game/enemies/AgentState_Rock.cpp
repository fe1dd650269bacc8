// Rocks: creation, tumbling, splitting and their sounds.
#include "game/enemies/AgentState_Rock.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/resources/ISpriteResource.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/EnemyContext.h"
#include "game/enemies/HeavyAgentHelpers.h"
#include "game/world/EntityHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{
// Turns the fragments' degree angles into radians for sin and cos.
constexpr float degreesToRadians = 3.14159265358979f / 180.0f;

// Colour bytes as the coloured style's fractions, nudged so they survive its truncation.
lumora::RenderStyleColoured Tint(int red, int green, int blue)
{
    // Example: 0x80 gives 128.5 / 255. Scaled back by 255 that is 128.5, which truncates to 128
    // rather than risking 127.99.
    return lumora::RenderStyleColoured((red + 0.5f) / 255.0f, (green + 0.5f) / 255.0f, (blue + 0.5f) / 255.0f,
                                       1.0f);
}

// Sound channels by size, so small, medium and large rocks do not cut each other off.
unsigned int ChannelForScale(float scale, unsigned int small)
{
    // Example with small = 5: scale 0.5 gives channel 5, 1.5 gives 6, and 2.8 gives 7.
    if (scale < 1.0f)
        return small;
    return scale < 2.0f ? small + 1 : small + 2;
}
} // namespace

void AgentState_Rock::Enter(Agent& agent)
{
    // Defaults only. CreateRock sets scale, hit points and frame after SetState, overriding these.
    agent.hitPoints = 1.0f;
    agent.spriteSet = rockSpriteSet;
    agent.frame = 0.0f;
    agent.scale = 1.0f;
}

void AgentState_Rock::Update(Agent& agent)
{
    // The rock tumbles through its shape's frames and wraps round.
    const float base = static_cast<float>(RockShapeFrame(agent.frame));
    if (AnimateForward(agent, 0.25f * EnemyDifficulty(agent).enemySpeed, base + rockFramesPerShape))
        agent.frame = base;
    // A stopped rock starts drifting down again.
    if (std::abs(agent.vx) < 1.0f && std::abs(agent.vy) < 1.0f)
        agent.vy += 0.01f;
    agent.Move();
    if (!IsInPlayfield(agent))
        agent.SetState(AgentState_NotInUse::Instance());
}

void AgentState_Rock::Draw(Agent& agent, lumora::IView& view, float scrollX)
{
    // The thresholds match ChannelForScale, so tint and sound channel group sizes alike.
    if (agent.scale < 1.0f)
        DrawSpriteStyled(agent, view, scrollX, Tint(0xFF, 0xB0, 0x60));
    else if (agent.scale < 2.0f)
        DrawSpriteStyled(agent, view, scrollX, Tint(0xFF, 0xC0, 0x80));
    else
        DrawSpriteStyled(agent, view, scrollX, Tint(0xFF, 0xD0, 0xA0));
}

float AgentState_Rock::GetMass(Agent& agent)
{
    // Mass grows with the cube of scale: 62.5 at scale 1, 500 at 2, about 1372 at 2.8.
    return 62.5f * agent.scale * agent.scale * agent.scale;
}

float AgentState_Rock::GetDamage(Agent& agent)
{
    if (agent.scale < 1.0f && EnemyDifficulty(agent).oneHitMode)
        return 0.0f;
    return agent.hitPoints;
}

void AgentState_Rock::Kill(Agent& agent)
{
    // Scale exactly 1 or below does not split. A scale-2 rock gives fragments of 0.9 to 1.1, so
    // only some split again. The pitch below is 1 at scale 1, about 0.67 at 2 and about 1.67 at
    // 0.5.
    if (agent.scale > 1.0f)
        SplitRock(agent, agent.scale, -1.0f);
    // Larger rocks sound deeper.
    PlayEnemySound(agent, ChannelForScale(agent.scale, 5), SoundExplMedium, agent.scale * 35.0f,
                   (1.0f / agent.scale - 1.0f) / 1.5f + 1.0f);
    LaunchRockBlast(agent, agent.scale * 0.45f);
    // Halved after SplitRock, so the fragments inherit the full velocity.
    agent.vx *= 0.5f;
    agent.vy *= 0.5f;
    SpawnDebris(agent, agent.scale * 16.0f, DebrisKind::RockShrapnel);
    // Rocks have no explosion state.
    agent.SetState(AgentState_NotInUse::Instance());
}

float AgentState_Rock::GetFrame(Agent& agent)
{
    // Collisions use the shape's first frame, so the outline does not change as the rock tumbles.
    return static_cast<float>(RockShapeFrame(agent.frame));
}

float AgentState_Rock::GetScale(Agent& agent)
{
    return agent.scale * 0.9f;
}

Agent* CreateRock(EnemyContext& world, float x, float y, float vx, float vy, float scale, float frame)
{
    Agent* rock = world.GetRocks().GetFreeAgent();
    // When the pool has no free rock this returns null; SplitRock then skips that fragment.
    if (rock == nullptr)
        return nullptr;
    rock->Reset();
    rock->x = x;
    rock->y = y;
    rock->vx = vx;
    rock->vy = vy;
    // SetState runs before scale, hit points and frame, because Enter would otherwise reset them
    // to its defaults.
    rock->SetState(AgentState_Rock::Instance());
    rock->scale = scale;
    // Example: scale 1.26 gives 31.5 hit points. The max keeps a negative scale from giving
    // negative hit points.
    rock->hitPoints = std::max(0.0f, rockHitPointsPerScale * scale);
    rock->frame = frame;
    return rock;
}

float RandomRockFrame(EnemyContext& world)
{
    // The upper bound of 3 x 80 - 1 = 239 keeps the result within the three shapes' frames, and
    // trunc makes it a whole frame.
    return std::trunc(world.GetRocks().GetRandom().Range(0.0f, 3.0f * rockFramesPerShape - 1.0f));
}

int RockShapeFrame(float frame)
{
    // Example: 130 / 80 = 1.625, which truncates to 1 and gives frame 80.
    return static_cast<int>(frame / rockFramesPerShape) * rockFramesPerShape;
}

void SplitRock(Agent& source, float parentScale, float rockFrame)
{
    EnemyContext& world = source.GetWorld();
    lumora::RandomNumberGenerator& random = world.GetRocks().GetRandom();
    const float a = EnemyDifficulty(source).gameSpeed;
    // One random start angle, then the fragments are spaced 120 degrees apart so they fly out
    // evenly.
    const float firstAngle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < 3; ++i)
    {
        const float angle = firstAngle + 120.0f * static_cast<float>(i);
        const float scale = random.Range(0.45f, 0.55f) * parentScale;
        const float frame = rockFrame < 0.0f ? RandomRockFrame(world) : rockFrame;
        Agent* fragment = CreateRock(world, source.x, source.y, source.vx, source.vy, scale, frame);
        if (fragment == nullptr)
            continue;
        // Out of the parent's outline, so the fragments do not start inside one another.
        // Without the sprites' outlines the fragments start at the rock's centre.
        lumora::ISpriteResource* sprites = world.GetServices().GetSpriteResource();
        // Each fragment is placed 1.35 times its own scaled radius from the centre.
        const float radius =
            sprites != nullptr ? sprites->GetScaledRadius(rockSpriteSet, RockShapeFrame(frame), scale) * 1.35f
                               : 0.0f;
        const float radians = angle * degreesToRadians;
        fragment->x = source.x + std::sin(radians) * radius;
        // Angle 0 points straight up, since y grows downward. This is the same convention as the
        // turret's rotation.
        fragment->y = source.y - std::cos(radians) * radius;
        // A push of 1.5 to 3 x gameSpeed along the same angle is added to the velocity inherited
        // from the source.
        const float push = random.Range(1.5f * a, 3.0f * a);
        fragment->vx += std::sin(radians) * push;
        fragment->vy += -std::cos(radians) * push;
    }
}
