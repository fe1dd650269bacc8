// The base of every entry of the level's spawn schedule.
#pragma once

namespace lumora
{
class RandomNumberGenerator;
}
class World;

class AgentSpawner
{
public:
    explicit AgentSpawner(float startTime) : startTime(startTime) {}
    virtual ~AgentSpawner() = default;
    virtual void Reset(World&) { finished = false; }
    // Once per frame while due; world is the world it spawns into, rng the spawn manager's generator.
    virtual void Update(World& world, lumora::RandomNumberGenerator& rng) = 0;

    // Done for this game.
    bool finished = false;
    // Music position, in seconds, at which the spawner begins.
    float startTime;
};
