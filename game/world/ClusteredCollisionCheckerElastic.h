// The world's clustered pair test between two pools: overlap, bounce, damage both ways.
#pragma once

#include "engine/collision/ClusteredCollisionCheckerBase.h"

#include <cstdint>

namespace lumora
{
class ICollisionChecker;
}
class Entity;
class IEntityManager;
class WorldContext;

class ClusteredCollisionCheckerElastic : public lumora::ClusteredCollisionCheckerBase
{
public:
    // Called after a bounce that changed the velocities.
    using BounceCallback = void (*)(WorldContext& world, Entity& first, Entity& second);

    explicit ClusteredCollisionCheckerElastic(WorldContext& world);

    // One candidate pair, for every collision pass of the world: nothing when either is the other's parent
    // or their sprites do not overlap; else the bounce (when both have mass and restitution is positive),
    // then first receives second's damage x factorFirst and second receives first's x factorSecond.
    static void ResolvePair(WorldContext& world, lumora::ICollisionChecker& checker, Entity& first,
                            Entity& second, float restitution, float factorFirst, float factorSecond,
                            BounceCallback onBounce);

    // Tests the collidable entities of a against those of b, or each unordered pair of a once when a is b.
    // Of a pair (p, q), p being the one whose box opens first along the axis its cluster was last sorted
    // on, q receives p's damage x factor1 and p receives q's damage x factor2, whichever pools they are
    // from. Each entity goes in by its pool's id for it; the two pools' id ranges must not overlap.
    void Run(IEntityManager& a, IEntityManager& b, float restitution, float factor1, float factor2,
             BounceCallback onBounce);

protected:
    void OnPair(std::uint32_t idA, std::uint32_t idB) override;

private:
    // The entity with the id, from whichever pool of the pass owns it; null for an id of neither.
    Entity* Find(std::uint32_t id) const;

    WorldContext& world;
    float restitution = 0.0f;
    float factor1 = 1.0f;
    float factor2 = 1.0f;
    BounceCallback onBounce = nullptr;
    // The pools of the pass in progress; poolA is null when a is b.
    IEntityManager* poolA = nullptr;
    IEntityManager* poolB = nullptr;
    // Their id ranges, read once per pass: every reported pair is placed by them.
    std::uint32_t firstIdA = 0;
    std::uint32_t endIdA = 0;
    std::uint32_t firstIdB = 0;
    std::uint32_t endIdB = 0;
};
