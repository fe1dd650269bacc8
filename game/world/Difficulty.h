// The difficulty parameters a game runs with, fixed when it starts.
#pragma once

#include <cstdint>

struct Difficulty
{
    // Speed factor of most motion: stars, particles, shots, enemies.
    float gameSpeed = 1.0f;
    // Copy of gameSpeed read by some enemy movements and animations.
    float enemySpeed = 1.0f;
    float enemyShotSpeed = 1.0f;
    // Ship acceleration factor.
    float playerThrust = 1.0f;
    // Frames between ship shots.
    std::uint32_t playerFireDelay = 5;
    // Enemy firing-interval factor.
    float enemyFireDelay = 1.5f;
    float enemyShotDamage = 1.0f;
    // Score and extra-life factor; doubled in one-hit mode.
    float scoreFactor = 1.0f;
    std::uint32_t startingLives = 3;
    // -2 ("Space Slug") to 3 ("Impossible"); levels beyond are treated as the nearest end.
    std::int32_t difficulty = 0;
    // Any damage destroys the ship.
    bool oneHitMode = false;

    // The parameters of a level; the default-constructed value is "Normal".
    static Difficulty ForLevel(std::int32_t level, bool oneHitMode);
};
