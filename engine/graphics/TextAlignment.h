// Where text sits in its box: the alignment bits of every text drawing and layout call.
#pragma once

namespace lumora
{
// No bit means top-left.
enum TextAlignment : int
{
    AlignCentreVertically = 1,
    AlignBottom = 2,
    AlignCentreHorizontally = 4,
    AlignRight = 8,
};
} // namespace lumora
