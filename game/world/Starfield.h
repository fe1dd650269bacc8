// The field of stars drifting down behind the play.
#pragma once

#include "engine/system/RandomNumberGenerator.h"
#include "game/world/PhysicsPoint.h"

#include <cstdint>
#include <vector>

namespace lumora
{
class IView;
}
struct Difficulty;

class Star : public PhysicsPoint
{
public:
    // 0 to 255; brighter stars are nearer and faster.
    std::uint8_t brightness = 0;
};

class Starfield
{
public:
    // Star speeds follow the difficulty in force.
    explicit Starfield(const Difficulty& difficulty);

    // Resizes to count stars (not yet placed).
    void Create(std::uint32_t count);
    // A random position in the playfield and a new brightness.
    void Place(Star& star);
    // Moves the star; past the bottom it re-enters at the top.
    void Update(Star& star);
    void Draw(lumora::IView& view, float scrollX);

    std::vector<Star>& GetStars() { return stars; }
    lumora::RandomNumberGenerator& GetRandom() { return random; }

private:
    void SetBrightness(Star& star);

    const Difficulty& difficulty;
    std::vector<Star> stars;
    lumora::RandomNumberGenerator random;
};
