// The base of every entry of the level's spawn schedule.
#pragma once

#include "game/world/WorldTiming.h"

namespace lumora
{
class RandomNumberGenerator;
}
class EnemyContext;

class AgentSpawner
{
public:
    explicit AgentSpawner(float startTime) : startTime(startTime) {}
    virtual ~AgentSpawner() = default;
    virtual void Reset(EnemyContext&) { finished = false; }
    // Once per frame while due; world is the world it spawns into, rng the spawn manager's generator.
    virtual void Update(EnemyContext& world, lumora::RandomNumberGenerator& rng) = 0;

    // Done for this game.
    bool finished = false;
    // Music position, in seconds, at which the spawner begins.
    float startTime;

protected:
    // A timed spawner's clock, run down by one frame and never below 0. False, and the spawner finished, when
    // it had already run out.
    bool RunClock(float& timeLeft)
    {
        if (timeLeft <= 0.0f)
        {
            finished = true;
            return false;
        }
        timeLeft -= secondsPerFrame;
        if (timeLeft <= 0.0f)
            timeLeft = 0.0f;
        return true;
    }
};
