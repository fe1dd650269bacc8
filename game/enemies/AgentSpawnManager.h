// The level's spawn schedule, driven by the music's playing position.
#pragma once

#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/AgentSpawner.h"

#include <memory>
#include <vector>

class EnemyContext;

class AgentSpawnManager
{
public:
    // The music position, in seconds, at which the level ends.
    static constexpr float levelEndTime = 424.5f;

    // Once per frame from the world's update.
    void Update(EnemyContext& world);
    // The music's playing position in seconds (0 when no music plays).
    static float GetScheduleTime(EnemyContext& world);
    // Builds the schedule when it is empty (the first game), then resets every spawner.
    void Reset(EnemyContext& world);
    void BuildSchedule();
    void Add(std::unique_ptr<AgentSpawner> spawner) { spawners.push_back(std::move(spawner)); }
    const std::vector<std::unique_ptr<AgentSpawner>>& GetSpawners() const { return spawners; }
    // True once the music reached the level's end while a ship was in play; the in-game state then changes
    // to the game-over screen. Cleared by Reset.
    bool HasLevelEnded() const { return levelEnded; }
    lumora::RandomNumberGenerator& GetRandom() { return random; }

private:
    std::vector<std::unique_ptr<AgentSpawner>> spawners;
    // Never reseeded, so each game draws different values.
    lumora::RandomNumberGenerator random;
    bool levelEnded = false;
};
