// Recursive dimensional clustering.
#include "engine/collision/ClusteredCollisionCheckerBase.h"

#include "engine/resources/ISpriteResource.h"

namespace lumora
{
ClusteredCollisionCheckerBase::ClusteredCollisionCheckerBase(ISpriteResource* sprites) : sprites(sprites)
{
    elements.resize(initialCapacity);
}

void ClusteredCollisionCheckerBase::AddBox(std::uint32_t, float, float, float, float)
{
}

void ClusteredCollisionCheckerBase::AddEntity(std::uint32_t, int, int, float, float, float)
{
}

void ClusteredCollisionCheckerBase::FindPairs()
{
}

void ClusteredCollisionCheckerBase::Cluster(int, std::size_t, std::size_t, int, bool)
{
}
} // namespace lumora
