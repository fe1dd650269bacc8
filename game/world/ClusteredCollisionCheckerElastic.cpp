// The world's clustered pair test.
#include "game/world/ClusteredCollisionCheckerElastic.h"

#include "game/world/World.h"

ClusteredCollisionCheckerElastic::ClusteredCollisionCheckerElastic(World& world)
    : ClusteredCollisionCheckerBase(nullptr), world(world)
{
}

void ClusteredCollisionCheckerElastic::Run(IEntityManager&, IEntityManager&, float, float, float,
                                           BounceCallback)
{
}

void ClusteredCollisionCheckerElastic::OnPair(std::uint32_t, std::uint32_t)
{
}
