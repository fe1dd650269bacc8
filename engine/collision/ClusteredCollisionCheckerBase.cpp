// Recursive dimensional clustering: sort box edges along one axis, cut where no box is open, recurse on the
// other axis.
#include "engine/collision/ClusteredCollisionCheckerBase.h"

#include "engine/resources/ISpriteResource.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// The float's bits rearranged so that unsigned order is numeric order.
std::uint32_t OrderedBits(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

// A total order, so the result does not depend on the sort algorithm: by coordinate; where a box closes at
// the coordinate another opens, the closing edge first (the boxes only touch); then by id.
std::uint64_t SortKey(const Element& e, int axis)
{
    const std::uint64_t coordinate = OrderedBits(axis == 0 ? e.x : e.y);
    const std::uint64_t opening = IsOpening(e) ? 0x80000000u : 0u;
    return coordinate << 32 | opening | (e.id & 0x7FFFFFFFu);
}
} // namespace

ClusteredCollisionCheckerBase::ClusteredCollisionCheckerBase(ISpriteResource* sprites) : sprites(sprites)
{
    elements.resize(initialCapacity);
    spans.resize(initialCapacity / 2);
}

void ClusteredCollisionCheckerBase::AddBox(std::uint32_t id, float minX, float minY, float maxX, float maxY)
{
    if (!(minX <= maxX) || !(minY <= maxY))
        return; // an inverted or not-a-number box would unbalance the open count
    if (used + 2 > elements.size())
    {
        elements.resize(elements.size() * 2);
        spans.resize(elements.size() / 2);
    }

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

    elements[used++] = Element{id, Element::opening, minX, minY, closeX, closeY};
    elements[used++] = Element{id, closeFlags, closeX, closeY, closeX, closeY};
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
    for (Element* e = begin; e != end; ++e)
        e->sortKey = SortKey(*e, axis);
    std::sort(begin, end, [](const Element& a, const Element& b) { return a.sortKey < b.sortKey; });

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
            ReportOverlaps(axis, start, k);
    }
}

void ClusteredCollisionCheckerBase::ReportOverlaps(int axis, std::size_t first, std::size_t last)
{
    // The opening elements, in their sorted order, are the boxes by their minimum along the axis.
    std::size_t count = 0;
    for (std::size_t i = first; i <= last; ++i)
    {
        const Element& e = elements[i];
        if (IsOpening(e))
            spans[count++] = axis == 0 ? Span{e.x, e.closeX, e.y, e.closeY, e.id}
                                       : Span{e.y, e.closeY, e.x, e.closeX, e.id};
    }
    // Every box starting before p closes overlaps p along the axis; report those that overlap on the other.
    for (std::size_t a = 0; a < count; ++a)
    {
        const Span& p = spans[a];
        for (std::size_t b = a + 1; b < count && spans[b].min < p.close; ++b)
        {
            const Span& q = spans[b];
            if (q.otherMin < p.otherClose && p.otherMin < q.otherClose)
                OnPair(p.id, q.id);
        }
    }
}
} // namespace lumora
