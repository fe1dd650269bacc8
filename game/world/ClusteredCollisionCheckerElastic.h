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
    // An entity of a receives the other's damage x factorA, an entity of b the other's damage x factorB.
    // Relies on each pool's entities holding consecutive register indices.
    void Run(IEntityManager& a, IEntityManager& b, float restitution, float factorA, float factorB,
             BounceCallback onBounce);

protected:
    void OnPair(std::uint32_t idA, std::uint32_t idB) override;

private:
    bool InPoolA(std::uint32_t id) const { return id >= rangeFirst && id <= rangeLast; }

    World& world;
    float restitution = 0.0f;
    float factorA = 1.0f;
    float factorB = 1.0f;
    BounceCallback onBounce = nullptr;
    // Register indices of pool a's first and last entity, when a is not b.
    bool rangeSet = false;
    std::uint32_t rangeFirst = 0;
    std::uint32_t rangeLast = 0;
};
