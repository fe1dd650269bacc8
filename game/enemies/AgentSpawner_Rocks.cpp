// Rock field timing, and where a new rock may enter without landing on anything.
#include "game/enemies/AgentSpawner_Rocks.h"

#include "engine/collision/ICollisionChecker.h"
#include "engine/frame/IGameServices.h"
#include "engine/resources/ISpriteResource.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentManager.h"
#include "game/enemies/AgentState_Rock.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/Difficulty.h"
#include "game/world/EntityHelpers.h"

void AgentSpawner_Rocks::Reset(EnemyContext& world)
{
    AgentSpawner::Reset(world);
    timeLeft = duration;
    sinceLast = 0.0f;
}

void AgentSpawner_Rocks::Update(EnemyContext& world, lumora::RandomNumberGenerator& rng)
{
    if (!RunClock(timeLeft))
        return;
    sinceLast += agentSecondsPerFrame;
    if (sinceLast >= interval && TryDrop(world, rng))
        sinceLast = 0.0f;
}

namespace
{
// True when a rock's outline at (x, y) would overlap a collidable agent of the pool.
bool OverlapsAny(AgentManager& pool, lumora::ICollisionChecker& checker, int frame, float scale, float x,
                 float y)
{
    for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
    {
        Agent& other = pool.GetAgent(i);
        if (!other.IsCollidable())
            continue;
        if (checker.SpritesOverlap(rockSpriteSet, frame, scale, other.GetSpriteSet(),
                                   static_cast<int>(other.GetFrame()), other.GetScale(), other.x - x,
                                   other.y - y))
            return true;
    }
    return false;
}
} // namespace

bool AgentSpawner_Rocks::TryDrop(EnemyContext& world, lumora::RandomNumberGenerator& rng)
{
    AgentManager& rocks = world.GetRocks();
    if (rocks.GetFreeAgent() == nullptr)
        return false;
    const float scale = rng.Range(scaleMin, scaleMax);
    const float frame = RandomRockFrame(world);
    const int shapeFrame = RockShapeFrame(frame);
    // Without the rock's sprite it starts right at the top edge.
    lumora::ISpriteResource* sprites = world.GetServices().GetSpriteResource();
    const float radius = sprites != nullptr ? sprites->GetRadius(rockSpriteSet, shapeFrame) : 0.0f;
    const float x = rng.Range(0.0f, playfieldWidth);
    // Just above the top edge.
    const float y = -radius * scale;
    // A rock never appears on top of a ship or another rock; the field tries again next frame.
    if (lumora::ICollisionChecker* checker = world.GetCollisionChecker())
    {
        const float outlineScale = scale * 0.9f;
        if (OverlapsAny(world.GetAgents(), *checker, shapeFrame, outlineScale, x, y) ||
            OverlapsAny(rocks, *checker, shapeFrame, outlineScale, x, y))
            return false;
    }
    const float a = world.GetDifficulty().gameSpeed;
    const float vy = rng.Range(1.5f * a, 2.5f * a);
    const float vx = rng.Range(-0.75f * a, 0.75f * a);
    return CreateRock(world, x, y, vx, vy, scale, frame) != nullptr;
}
