// The world's clustered pair test.
#include "game/world/ClusteredCollisionCheckerElastic.h"

#include "engine/collision/ICollisionChecker.h"
#include "engine/frame/IGameServices.h"
#include "game/world/Entity.h"
#include "game/world/EntityHelpers.h"
#include "game/world/IEntityManager.h"
#include "game/world/WorldContext.h"

ClusteredCollisionCheckerElastic::ClusteredCollisionCheckerElastic(WorldContext& world) : world(world)
{
}

void ClusteredCollisionCheckerElastic::Run(IEntityManager& a, IEntityManager& b, float restitution_,
                                           float factor1_, float factor2_, BounceCallback onBounce_)
{
    restitution = restitution_;
    factor1 = factor1_;
    factor2 = factor2_;
    onBounce = onBounce_;
    SetSpriteResource(world.GetServices().GetSpriteResource());
    Clear();

    auto addPool = [this](IEntityManager& pool)
    {
        const std::uint32_t count = pool.GetCount();
        const std::uint32_t firstId = pool.GetFirstId();
        for (std::uint32_t i = 0; i < count; ++i)
        {
            Entity* e = pool.GetEntity(i);
            if (e != nullptr && e->IsCollidable())
                AddEntity(firstId + i, e->GetSpriteSet(), static_cast<int>(e->GetFrame()), e->x, e->y,
                          e->GetScale());
        }
    };
    poolB = &b;
    poolA = &a != &b ? &a : nullptr;
    firstIdB = b.GetFirstId();
    endIdB = b.GetEndId();
    firstIdA = poolA != nullptr ? a.GetFirstId() : 0;
    endIdA = poolA != nullptr ? a.GetEndId() : 0;
    addPool(b);
    if (poolA != nullptr)
    {
        if (a.GetCount() == 0)
            return;
        addPool(a);
    }
    FindPairs();
}

Entity* ClusteredCollisionCheckerElastic::Find(std::uint32_t id) const
{
    if (poolA != nullptr && id >= firstIdA && id < endIdA)
        return poolA->GetEntity(id - firstIdA);
    if (poolB != nullptr && id >= firstIdB && id < endIdB)
        return poolB->GetEntity(id - firstIdB);
    return nullptr;
}

void ClusteredCollisionCheckerElastic::OnPair(std::uint32_t idP, std::uint32_t idQ)
{
    const bool pInA = poolA != nullptr && idP >= firstIdA && idP < endIdA;
    const bool qInA = poolA != nullptr && idQ >= firstIdA && idQ < endIdA;
    if (poolA != nullptr && pInA == qInA)
        return; // both from the same pool: only pairs across the two pools count
    Entity* p = Find(idP);
    Entity* q = Find(idQ);
    lumora::ICollisionChecker* checker = world.GetCollisionChecker();
    if (p == nullptr || q == nullptr || checker == nullptr)
        return;
    // The pair's order decides the factors, not the pools: p opened first on the cluster's sorted axis, so
    // of two overlapping boxes the bigger one usually does. A big ship thus smashes a rock it rams and
    // takes next to nothing, while a small one is battered by a bigger rock. q is hit first, by factor 1.
    ResolvePair(world, *checker, *q, *p, restitution, factor1, factor2, onBounce);
}

void ClusteredCollisionCheckerElastic::ResolvePair(WorldContext& world, lumora::ICollisionChecker& checker,
                                                   Entity& first, Entity& second, float restitution,
                                                   float factorFirst, float factorSecond,
                                                   BounceCallback onBounce)
{
    if (first.GetParent() == &second || second.GetParent() == &first)
        return;
    if (!checker.SpritesOverlap(first.GetSpriteSet(), static_cast<int>(first.GetFrame()), first.GetScale(),
                                second.GetSpriteSet(), static_cast<int>(second.GetFrame()), second.GetScale(),
                                second.x - first.x, second.y - first.y))
        return;
    const float damageFirst = first.GetDamage();
    const float damageSecond = second.GetDamage();
    if (restitution > 0.0f && first.GetMass() > 0.0f && second.GetMass() > 0.0f &&
        Bounce(first, second, restitution) && onBounce != nullptr)
        onBounce(world, first, second);
    first.OnCollision(second, damageSecond * factorFirst);
    second.OnCollision(first, damageFirst * factorSecond);
}
