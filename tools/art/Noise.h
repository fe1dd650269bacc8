// Deterministic hash noise for procedural textures, rocks, clouds and fire.
#pragma once

#include <cstdint>

std::uint32_t HashInts(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed);
// Uniform value in [0, 1) for a lattice point.
float HashUnit(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed);
// Smooth value noise in [-1, 1].
float ValueNoise3(float x, float y, float z, std::uint32_t seed);
// Sum of octaves, each at double frequency and half weight; roughly in [-1, 1].
float Fbm3(float x, float y, float z, int octaves, std::uint32_t seed);

// A small deterministic generator for choosing shapes.
class ArtRandom
{
public:
    explicit ArtRandom(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    std::uint32_t state;
};
