// Wave timing and the difficulty's thinning of larger waves.
#include "game/enemies/AgentSpawner_Wave.h"

#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/Difficulty.h"
#include "game/world/EntityHelpers.h"

namespace
{
// Agents dropped from a wave of a given size; one row per easier level, columns by wave size.
struct Thinning
{
    // Rows are tried from the top and the first with minimumSize <= n applies, so the table must
    // stay in falling order of minimumSize.
    std::uint32_t minimumSize;
    std::uint32_t dropped[3]; // levels -2, -1, 0
};

// Example: a wave of 12 at difficulty -1 first matches the row {11, {3, 2, 2}}, column 1, and
// brings 12 - 2 = 10 agents. A wave of 3 matches no row and comes whole.
const Thinning thinning[] = {
    {13, {4, 3, 2}}, {11, {3, 2, 2}}, {10, {3, 2, 1}}, {9, {2, 2, 1}},
    {7, {2, 1, 1}},  {6, {1, 1, 1}},  {5, {1, 1, 0}},  {4, {1, 0, 0}},
};
} // namespace

std::uint32_t EffectiveCount(std::uint32_t n, std::int32_t difficulty)
{
    // Difficulty 1 and above keep every agent of the wave.
    if (difficulty >= 1)
        return n;
    // The column is difficulty + 2, so -2, -1 and 0 map to 0, 1 and 2. Anything easier than -2
    // uses the -2 column.
    const int level = difficulty < -2 ? 0 : difficulty + 2;
    for (const Thinning& row : thinning)
        if (n >= row.minimumSize)
            return n - row.dropped[level];
    // Waves of fewer than 4 agents are never thinned.
    return n;
}

AgentSpawner_Wave::AgentSpawner_Wave(float startTime, float duration, std::uint32_t count, float xMinPercent,
                                     float xMaxPercent)
    : AgentSpawner(startTime), duration(duration), count(count), xMinPercent(xMinPercent),
      xMaxPercent(xMaxPercent)
{
}

std::uint32_t AgentSpawner_Wave::GetEffectiveCount(const EnemyContext& world) const
{
    return EffectiveCount(count, world.GetDifficulty().difficulty);
}

void AgentSpawner_Wave::Reset(EnemyContext& world)
{
    AgentSpawner::Reset(world);
    timeLeft = duration;
    // countLeft comes from the difficulty at reset, while Update reads the effective count afresh
    // each frame.
    countLeft = GetEffectiveCount(world);
    spawnsMade = 0;
}

void AgentSpawner_Wave::Update(EnemyContext& world, lumora::RandomNumberGenerator& rng)
{
    // RunClock finishes the wave only on the frame after timeLeft reaches 0, so a spawn due at 0
    // still happens.
    if (!RunClock(timeLeft))
        return;

    const std::uint32_t effective = GetEffectiveCount(world);
    if (effective <= 1)
    {
        // With at most one agent it spawns at once, and zeroing timeLeft lets the next RunClock
        // finish the wave.
        Spawn(world, rng);
        ++spawnsMade;
        timeLeft = 0.0f;
        return;
    }
    // countLeft never underflows: with nothing left owed the wave only waits for its time to run out.
    if (countLeft > 0 &&
        timeLeft <= static_cast<float>(countLeft - 1) * (duration / static_cast<float>(effective - 1)))
    {
        // Spawns fall due as timeLeft drops to (countLeft - 1) times the spacing. With duration 2
        // and 5 agents the spacing is 0.5, so the thresholds are 2, 1.5, 1, 0.5 and 0.
        Spawn(world, rng);
        ++spawnsMade;
        --countLeft;
    }
}

void AgentSpawner_Wave::Place(Agent* agent, lumora::RandomNumberGenerator& rng, float y, float vy,
                              AgentState& firstState) const
{
    if (agent == nullptr)
        return;
    const float x = RandomX(rng);
    agent->Reset();
    agent->x = x;
    agent->y = y;
    agent->vx = 0.0f;
    agent->vy = vy;
    agent->SetState(firstState);
}

float AgentSpawner_Wave::RandomX(lumora::RandomNumberGenerator& rng) const
{
    // Example: a band of 25 to 75 percent gives an x between a quarter and three quarters of
    // playfieldWidth.
    return rng.Range(xMinPercent, xMaxPercent) * playfieldWidth / 100.0f;
}
