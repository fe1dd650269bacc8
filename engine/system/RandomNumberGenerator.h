// The engine's linear congruential generator: every owner starts from state 0, so runs repeat exactly.
#pragma once

#include <cstdint>

namespace lumora
{
class RandomNumberGenerator
{
public:
    // Advances the state and maps it onto [min, max], both ends reachable.
    float Range(float min, float max);

    // The position in the sequence, so that a recorded game can start where the original did.
    std::uint32_t GetState() const { return state; }
    void SetState(std::uint32_t value) { state = value; }

private:
    std::uint32_t multiplier = 46567823;
    std::uint32_t increment = 93135646;
    std::uint32_t state = 0;
    std::uint32_t modulus = 1000000000;
};
} // namespace lumora
