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
    // The box's closing corner (maxX + 1, maxY + 1), kept on both elements so that a cluster's pairs can be
    // checked on both axes without looking the other element up.
    float closeX = 0.0f;
    float closeY = 0.0f;
    // Scratch: the element's place along the axis being sorted, as one number.
    std::uint64_t sortKey = 0;
};

// Finds the pairs of boxes that overlap along both axes and hands each pair once to OnPair. Clusters are
// split while the depth and size limits allow; within a cluster that is not split further, the boxes are
// swept along the axis they were last sorted on and only pairs whose boxes overlap on both axes are reported.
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
    // Reports the overlapping pairs of elements first..last, sorted along axis.
    void ReportOverlaps(int axis, std::size_t first, std::size_t last);

    // One box of a cluster being swept: its extent along the sorted axis and the other one.
    struct Span
    {
        float min, close, otherMin, otherClose;
        std::uint32_t id;
    };

    ISpriteResource* sprites;
    std::vector<ClusteredCollisionCheckerElement> elements;
    // Scratch for ReportOverlaps, sized with the elements so that sweeping allocates nothing.
    std::vector<Span> spans;
    std::size_t used = 0;
};
} // namespace lumora
