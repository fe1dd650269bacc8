// The world's clustered pair test between two pools: overlap, bounce, damage both ways.
#pragma once

#include "engine/collision/ClusteredCollisionCheckerBase.h"

#include <cstdint>

class Entity;
class IEntityManager;
class World;

class ClusteredCollisionCheckerElastic : public lumora::ClusteredCollisionCheckerBase
{
public:
    // Called after a bounce that changed the velocities.
    using BounceCallback = void (*)(World& world, Entity& first, Entity& second);

    explicit ClusteredCollisionCheckerElastic(World& world);

    // Tests the collidable entities of a against those of b, or each unordered pair of a once when a is b.
    // Of a pair (p, q), p being the one whose box opens first along the axis its cluster was last sorted
    // on, q receives p's damage x factor1 and p receives q's damage x factor2, whichever pools they are
    // from. Relies on each pool's entities holding consecutive register indices.
    void Run(IEntityManager& a, IEntityManager& b, float restitution, float factor1, float factor2,
             BounceCallback onBounce);

protected:
    void OnPair(std::uint32_t idA, std::uint32_t idB) override;

private:
    bool InPoolA(std::uint32_t id) const { return id >= rangeFirst && id <= rangeLast; }

    World& world;
    float restitution = 0.0f;
    float factor1 = 1.0f;
    float factor2 = 1.0f;
    BounceCallback onBounce = nullptr;
    // Register indices of pool a's first and last entity, when a is not b.
    bool rangeSet = false;
    std::uint32_t rangeFirst = 0;
    std::uint32_t rangeLast = 0;
};
