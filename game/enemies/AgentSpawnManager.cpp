// The spawn schedule.
#include "game/enemies/AgentSpawnManager.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "engine/system/PerformanceProfiler.h"
#include "game/world/World.h"

void AgentSpawnManager::Update()
{
    lumora::CodeBlockTimer block("AgentSpawnManager::Update");
}

float AgentSpawnManager::GetScheduleTime()
{
    lumora::ISoundPlayer* sound = World::Get().GetServices().GetSoundPlayer();
    return sound != nullptr ? sound->GetMusicPlayingOffset() : 0.0f;
}

void AgentSpawnManager::Reset()
{
    if (spawners.empty())
        BuildSchedule();
    for (auto& spawner : spawners)
        spawner->Reset();
}

void AgentSpawnManager::BuildSchedule()
{
}
