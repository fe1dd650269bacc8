// Broad-phase collision search by recursive dimensional clustering over axis-aligned boxes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumora
{
class ISpriteResource;

// One edge of a box: the opening one at its minimum corner, the closing one just past its maximum.
struct ClusteredCollisionCheckerElement
{
    static constexpr std::uint32_t opening = 1;
    // The box crossed the wrap edge; its closing coordinate lies past the wrap size.
    static constexpr std::uint32_t wrapped = 2;

    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    float x = 0.0f;
    float y = 0.0f;
};

// Finds the pairs of boxes that overlap along both axes (subject to the depth and size limits, beyond which a
// cluster's pairs are all reported) and hands each pair once to OnPair.
class ClusteredCollisionCheckerBase
{
public:
    // Room preallocated so that a full world never grows the storage during play.
    static constexpr std::size_t initialCapacity = 2000;
    // A cluster is split on the other axis only while the recursion is shallower than this...
    static constexpr int depthLimit = 5;
    // ...and while it spans at least this many element positions; smaller ones are tested pair by pair.
    static constexpr std::size_t minimumSplit = 10;

    // sprites gives the collision radii; while it is null AddEntity adds nothing.
    explicit ClusteredCollisionCheckerBase(ISpriteResource* sprites = nullptr);
    virtual ~ClusteredCollisionCheckerBase() = default;
    ClusteredCollisionCheckerBase(const ClusteredCollisionCheckerBase&) = delete;
    ClusteredCollisionCheckerBase& operator=(const ClusteredCollisionCheckerBase&) = delete;

    void Clear() { used = 0; }
    // Adds the box (minX, minY) .. (maxX, maxY) as two elements.
    void AddBox(std::uint32_t id, float minX, float minY, float maxX, float maxY);
    // Adds the box of the sprite frame's scaled collision radius around (x, y); nothing when the radius is 0.
    void AddEntity(std::uint32_t id, int spriteSet, int frame, float x, float y, float scale);
    // Reports the candidate pairs among the boxes added since Clear.
    void FindPairs();

    std::size_t GetElementCount() const { return used; }
    std::size_t GetCapacity() const { return elements.size(); }
    void SetSpriteResource(ISpriteResource* resource) { sprites = resource; }

    // 0 = no wrapping; when positive, coordinates are brought into [0, wrap) first.
    float wrapWidth = 0.0f;
    float wrapHeight = 0.0f;

protected:
    virtual void OnPair(std::uint32_t idA, std::uint32_t idB) = 0;
    // Splits elements first..last into clusters along axis (0 = x, 1 = y) and recurses on the other axis.
    void Cluster(int axis, std::size_t first, std::size_t last, int depth, bool firstPass);

private:
    void ReportAllPairs(std::size_t first, std::size_t last);

    ISpriteResource* sprites;
    std::vector<ClusteredCollisionCheckerElement> elements;
    std::size_t used = 0;
};
} // namespace lumora
