// Recursive dimensional clustering: sort box edges along one axis, cut where no box is open, recurse on the
// other axis.
#include "engine/collision/ClusteredCollisionCheckerBase.h"

#include "engine/resources/ISpriteResource.h"

#include <algorithm>
#include <cmath>

namespace lumora
{
namespace
{
using Element = ClusteredCollisionCheckerElement;

// Brings value into [0, wrap) when wrapping is on.
void Wrap(float& value, float wrap)
{
    if (!(wrap > 0.0f))
        return;
    const float wrapped = value - std::floor(value / wrap) * wrap;
    value = wrapped < wrap ? wrapped : 0.0f;
}

bool IsOpening(const Element& e)
{
    return (e.flags & Element::opening) != 0;
}

// A total order, so the result does not depend on the sort algorithm: by coordinate; where a box closes at
// the coordinate another opens, the closing edge first (the boxes only touch); then by id.
template <int axis> bool Before(const Element& a, const Element& b)
{
    const float ca = axis == 0 ? a.x : a.y;
    const float cb = axis == 0 ? b.x : b.y;
    if (ca != cb)
        return ca < cb;
    if (IsOpening(a) != IsOpening(b))
        return !IsOpening(a);
    return a.id < b.id;
}
} // namespace

ClusteredCollisionCheckerBase::ClusteredCollisionCheckerBase(ISpriteResource* sprites) : sprites(sprites)
{
    elements.resize(initialCapacity);
}

void ClusteredCollisionCheckerBase::AddBox(std::uint32_t id, float minX, float minY, float maxX, float maxY)
{
    if (!(minX <= maxX) || !(minY <= maxY))
        return; // an inverted or not-a-number box would unbalance the open count
    if (used + 2 > elements.size())
        elements.resize(elements.size() * 2);

    // Each box reaches one unit past its maximum corner, so boxes that share an edge coordinate overlap.
    const float sizeX = maxX + 1.0f - minX;
    const float sizeY = maxY + 1.0f - minY;
    Wrap(minX, wrapWidth);
    Wrap(minY, wrapHeight);
    const float closeX = minX + sizeX;
    const float closeY = minY + sizeY;
    // Overlaps across the wrap edge are not searched; the flag marks the boxes that cross it.
    std::uint32_t closeFlags = 0;
    if ((wrapWidth > 0.0f && closeX > wrapWidth) || (wrapHeight > 0.0f && closeY > wrapHeight))
        closeFlags |= Element::wrapped;

    elements[used++] = Element{id, Element::opening, minX, minY};
    elements[used++] = Element{id, closeFlags, closeX, closeY};
}

void ClusteredCollisionCheckerBase::AddEntity(std::uint32_t id, int spriteSet, int frame, float x, float y,
                                              float scale)
{
    if (sprites == nullptr)
        return;
    const float r = sprites->GetScaledRadius(spriteSet, frame, scale);
    if (r > 0.0f)
        AddBox(id, x - r, y - r, x + r, y + r);
}

void ClusteredCollisionCheckerBase::FindPairs()
{
    if (used >= 4)
        Cluster(0, 0, used - 1, 0, true);
}

void ClusteredCollisionCheckerBase::Cluster(int axis, std::size_t first, std::size_t last, int depth,
                                            bool firstPass)
{
    const int nextDepth = depth + 1;
    Element* begin = elements.data() + first;
    Element* end = elements.data() + last + 1;
    if (axis == 0)
        std::sort(begin, end, Before<0>);
    else
        std::sort(begin, end, Before<1>);

    int open = 0;
    std::size_t start = first;
    for (std::size_t k = first; k <= last; ++k)
    {
        if (IsOpening(elements[k]))
        {
            if (open++ == 0)
                start = k;
            continue;
        }
        if (--open != 0)
            continue;
        if (k == start + 1)
            continue; // one box alone
        // A range that stays whole along the axis it was just split on cannot be split there again; the very
        // first pass has not tried the other axis yet, so it still gets that chance.
        const bool whole = start == first && k == last;
        if (nextDepth < depthLimit && k - start >= minimumSplit && (!whole || firstPass))
            Cluster(1 - axis, start, k, nextDepth, false);
        else
            ReportAllPairs(start, k);
    }
}

void ClusteredCollisionCheckerBase::ReportAllPairs(std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i <= last; ++i)
    {
        if (!IsOpening(elements[i]))
            continue;
        for (std::size_t j = i + 1; j <= last; ++j)
            if (IsOpening(elements[j]))
                OnPair(elements[i].id, elements[j].id);
    }
}
} // namespace lumora
