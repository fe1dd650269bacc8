// The layer of large, rotated, tinted nebulae drifting down behind the play.
#pragma once

#include "engine/system/RandomNumberGenerator.h"
#include "game/world/PhysicsPoint.h"

#include <vector>

namespace lumora
{
class IGameServices;
class IView;
} // namespace lumora
struct Difficulty;

class Nebula : public PhysicsPoint
{
public:
    // Frame in sprite set 22.
    float frame = 0.0f;
    // Degrees.
    float rotation = 0.0f;
    // 0 to 1.
    float brightness = 0.0f;
};

class Nebulae
{
public:
    static constexpr unsigned int nebulaCount = 100;

    // The nebulae take their sizes from the services' sprites and their speed from the difficulty in force.
    Nebulae(lumora::IGameServices& services, const Difficulty& difficulty);

    // Creates and places the nebulae on the first call, then moves them all.
    void Update();
    void Draw(lumora::IView& view, float scrollX);

    std::vector<Nebula>& GetNebulae() { return nebulae; }
    lumora::RandomNumberGenerator& GetRandom() { return random; }

private:
    lumora::IGameServices& services;
    const Difficulty& difficulty;
    // A nebula's index fixes its depth: index / 100.
    std::vector<Nebula> nebulae;
    lumora::RandomNumberGenerator random;
};
