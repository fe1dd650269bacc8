// Broad-phase collision search by recursive dimensional clustering over axis-aligned boxes.
#pragma once

#include <cstdint>
#include <vector>

namespace lumora
{
class ISpriteResource;

struct ClusteredCollisionCheckerElement
{
    static constexpr std::uint32_t opening = 1;
    static constexpr std::uint32_t wrapped = 2;

    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    float x = 0.0f;
    float y = 0.0f;
};

// Subclasses receive each candidate pair once through OnPair.
class ClusteredCollisionCheckerBase
{
public:
    static constexpr std::size_t initialCapacity = 2000;
    // Clusters are split on the other axis only while shallower than this and larger than minimumSplit
    // elements apart; deeper or smaller ones are tested pair by pair.
    static constexpr int depthLimit = 5;
    static constexpr std::size_t minimumSplit = 10;

    // sprites gives the collision radii; it may be null, then AddEntity adds nothing.
    explicit ClusteredCollisionCheckerBase(ISpriteResource* sprites);
    virtual ~ClusteredCollisionCheckerBase() = default;

    void Clear() { used = 0; }
    // Adds the box (minX, minY) .. (maxX, maxY).
    void AddBox(std::uint32_t id, float minX, float minY, float maxX, float maxY);
    // Adds the box of the sprite frame's scaled collision radius around (x, y); nothing when the radius is 0.
    void AddEntity(std::uint32_t id, int spriteSet, int frame, float x, float y, float scale);
    // Reports every candidate pair among the boxes added since Clear.
    void FindPairs();

    std::size_t GetElementCount() const { return used; }
    float wrapWidth = 0.0f;
    float wrapHeight = 0.0f;

protected:
    virtual void OnPair(std::uint32_t idA, std::uint32_t idB) = 0;
    void Cluster(int axis, std::size_t first, std::size_t last, int depth, bool otherAxisUnsplit);
    void SetSpriteResource(ISpriteResource* resource) { sprites = resource; }

private:
    ISpriteResource* sprites;
    std::vector<ClusteredCollisionCheckerElement> elements;
    std::size_t used = 0;
};
} // namespace lumora
