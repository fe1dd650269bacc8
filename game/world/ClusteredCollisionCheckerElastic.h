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
    // Called after a bounce that changed the velocities, with the pair in reported order reversed.
    using BounceCallback = void (*)(World& world, Entity& first, Entity& second);

    explicit ClusteredCollisionCheckerElastic(World& world);

    // Tests the collidable entities of a against those of b (each unordered pair of a once when a is b):
    // the second of a reported pair receives damage x factor1, the first damage x factor2.
    void Run(IEntityManager& a, IEntityManager& b, float restitution, float factor1, float factor2,
             BounceCallback onBounce);

protected:
    void OnPair(std::uint32_t idA, std::uint32_t idB) override;

private:
    World& world;
    float restitution = 0.0f;
    float factor1 = 1.0f;
    float factor2 = 1.0f;
    BounceCallback onBounce = nullptr;
    bool rangeSet = false;
    std::uint32_t rangeFirst = 0;
    std::uint32_t rangeLast = 0;
};
