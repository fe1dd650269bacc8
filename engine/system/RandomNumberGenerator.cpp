// Linear congruential generator.
#include "engine/system/RandomNumberGenerator.h"

namespace lumora
{
float RandomNumberGenerator::Range(float min, float max)
{
    // Unsigned arithmetic wraps modulo 2^32, which the sequence depends on.
    state = (multiplier * state + increment) % modulus;
    return min + (max - min) * static_cast<float>(state) / static_cast<float>(modulus - 1);
}
} // namespace lumora
