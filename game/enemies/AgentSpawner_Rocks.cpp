// Rock field timing, and where a new rock may enter without landing on anything.
#include "game/enemies/AgentSpawner_Rocks.h"

#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/AgentHelpers.h"

void AgentSpawner_Rocks::Reset()
{
    AgentSpawner::Reset();
    timeLeft = duration;
    sinceLast = 0.0f;
}

void AgentSpawner_Rocks::Update(lumora::RandomNumberGenerator& rng)
{
    if (timeLeft <= 0.0f)
    {
        finished = true;
        return;
    }
    timeLeft -= agentSecondsPerFrame;
    if (timeLeft <= 0.0f)
        timeLeft = 0.0f;
    sinceLast += agentSecondsPerFrame;
    if (sinceLast >= interval && TryDrop(rng))
        sinceLast = 0.0f;
}

bool AgentSpawner_Rocks::TryDrop(lumora::RandomNumberGenerator&)
{
    return false;
}
