// The difficulty table.
#include "game/world/Difficulty.h"

Difficulty Difficulty::ForLevel(std::int32_t level, bool oneHit)
{
    Difficulty d;
    d.difficulty = level;
    d.oneHitMode = oneHit;
    return d;
}
