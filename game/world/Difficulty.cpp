// The difficulty table: one row per level from "Space Slug" to "Impossible".
#include "game/world/Difficulty.h"

#include <algorithm>

namespace
{
struct Row
{
    float gameSpeed;
    float enemyShotSpeed;
    float playerThrust;
    std::uint32_t playerFireDelay;
    float enemyFireDelay;
    float enemyShotDamage;
    float scoreFactor;
    std::uint32_t startingLives;
};

// Levels -2 to 3; below and above take the end rows.
constexpr Row rows[] = {
    {0.9f, 0.8f, 0.9f, 5, 2.0f, 0.5f, 0.25f, 5},    // "Space Slug"
    {0.95f, 0.9f, 0.95f, 5, 1.75f, 0.75f, 0.5f, 4}, // "Easy"
    {1.0f, 1.0f, 1.0f, 5, 1.5f, 1.0f, 1.0f, 3},     // "Normal"
    {1.0f, 1.25f, 1.0f, 5, 1.0f, 1.0f, 1.25f, 3},   // "Hard"
    {1.25f, 1.5f, 1.15f, 4, 0.6f, 1.0f, 1.5f, 2},   // "Insane"
    {1.5f, 2.0f, 1.3f, 4, 0.4f, 1.0f, 2.0f, 2},     // "Impossible"
};
} // namespace

Difficulty Difficulty::ForLevel(std::int32_t level, bool oneHit)
{
    const Row& row = rows[std::clamp(level, -2, 3) + 2];
    Difficulty d;
    d.gameSpeed = row.gameSpeed;
    d.enemySpeed = row.gameSpeed;
    d.enemyShotSpeed = row.enemyShotSpeed;
    d.playerThrust = row.playerThrust;
    d.playerFireDelay = row.playerFireDelay;
    d.enemyFireDelay = row.enemyFireDelay;
    d.enemyShotDamage = row.enemyShotDamage;
    d.scoreFactor = oneHit ? row.scoreFactor * 2.0f : row.scoreFactor;
    d.startingLives = row.startingLives;
    d.difficulty = level;
    d.oneHitMode = oneHit;
    return d;
}
