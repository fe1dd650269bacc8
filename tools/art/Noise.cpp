// Deterministic hash noise for procedural textures, rocks, clouds and fire.
#include "tools/art/Noise.h"

#include <cmath>

// Each coordinate is multiplied in and rotated before the next one is mixed in, so that swapped
// coordinates hash differently. The closing shifts and multiplies spread every input bit over the
// result. The same inputs always give the same hash.
std::uint32_t HashInts(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h = (h << 11) | (h >> 21);
    h ^= static_cast<std::uint32_t>(z) * 0x27D4EB2Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float HashUnit(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed)
{
    // The top 24 bits divided by 2^24 give a value in [0, 1) that a float holds exactly.
    return static_cast<float>(HashInts(x, y, z, seed) >> 8) / 16777216.0f;
}

float ValueNoise3(float x, float y, float z, std::uint32_t seed)
{
    // Floor, not truncation, puts negative coordinates in the cell below: -0.5 lies in cell -1.
    const float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy),
               iz = static_cast<std::int32_t>(fz);
    float tx = x - fx, ty = y - fy, tz = z - fz;
    // The smoothstep 3t² - 2t³ makes the slope zero at lattice points, which hides the grid.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    tz = tz * tz * (3 - 2 * tz);
    float c[2][2][2];
    for (int a = 0; a < 2; ++a)
    {
        for (int b = 0; b < 2; ++b)
        {
            for (int d = 0; d < 2; ++d)
            {
                c[a][b][d] = HashUnit(ix + a, iy + b, iz + d, seed);
            }
        }
    }
    auto lerp = [](float p, float q, float t) { return p + (q - p) * t; };
    const float x00 = lerp(c[0][0][0], c[1][0][0], tx), x10 = lerp(c[0][1][0], c[1][1][0], tx);
    const float x01 = lerp(c[0][0][1], c[1][0][1], tx), x11 = lerp(c[0][1][1], c[1][1][1], tx);
    // The eight corner values are blended trilinearly and mapped from [0, 1) to [-1, 1).
    return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz) * 2.0f - 1.0f;
}

float Fbm3(float x, float y, float z, int octaves, std::uint32_t seed)
{
    // The octave weights 0.5, 0.25 and so on sum to less than 1, and the final 1.1 stretches the
    // result back toward [-1, 1]. Each octave gets its own seed, offset by 101 * i.
    float sum = 0, weight = 0.5f, f = 1;
    for (int i = 0; i < octaves; ++i)
    {
        sum += weight * ValueNoise3(x * f, y * f, z * f, seed + 101u * i);
        f *= 2.0f;
        weight *= 0.5f;
    }
    return sum * 1.1f;
}
