// The level's script: builds the spawners from the schedule table and runs them on the music's clock.
#include "game/enemies/AgentSpawnManager.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "engine/system/PerformanceProfiler.h"
#include "game/enemies/AgentSpawner_Bomber_FlyingDown.h"
#include "game/enemies/AgentSpawner_Destroyer.h"
#include "game/enemies/AgentSpawner_Dreadnought.h"
#include "game/enemies/AgentSpawner_GunTurret.h"
#include "game/enemies/AgentSpawner_Interceptor.h"
#include "game/enemies/AgentSpawner_Rocks.h"
#include "game/enemies/AgentSpawner_SynchronisedBossAttack.h"
#include "game/enemies/EnemyContext.h"
#include "game/enemies/SpawnSchedule.h"
#include "game/world/PlayerManager.h"
#include "game/world/PlayerState.h"

namespace
{
// Every wave kind takes the same constructor arguments from its row: start time, duration, count
// and the horizontal range in percent.
template <class Wave> std::unique_ptr<AgentSpawner> MakeWave(const SpawnScheduleRow& row)
{
    return std::make_unique<Wave>(row.startTime, row.Duration(), row.Count(), row.XMinPercent(),
                                  row.XMaxPercent());
}

// Rocks and the boss attack read their own row fields instead of a wave's. A kind the switch does
// not list gives null.
std::unique_ptr<AgentSpawner> MakeSpawner(const SpawnScheduleRow& row)
{
    switch (row.kind)
    {
    case SpawnKind::Interceptor:
        return MakeWave<AgentSpawner_Interceptor_DiagonalFlipUp>(row);
    case SpawnKind::MiniInterceptor:
        return MakeWave<AgentSpawner_MiniInterceptor_DiagonalFlipUp>(row);
    case SpawnKind::InterceptorSideways:
        return MakeWave<AgentSpawner_Interceptor_SpinOffSideways>(row);
    case SpawnKind::MiniInterceptorSideways:
        return MakeWave<AgentSpawner_MiniInterceptor_SpinOffSideways>(row);
    case SpawnKind::Bomber:
        return MakeWave<AgentSpawner_Bomber_FlyingDown>(row);
    case SpawnKind::GunTurret:
        return MakeWave<AgentSpawner_GunTurret>(row);
    case SpawnKind::Destroyer:
        return MakeWave<AgentSpawner_Destroyer>(row);
    case SpawnKind::Dreadnought:
        return MakeWave<AgentSpawner_Dreadnought>(row);
    case SpawnKind::Rocks:
        return std::make_unique<AgentSpawner_Rocks>(row.startTime, row.RockDuration(), row.RockInterval(),
                                                    row.ScaleMin(), row.ScaleMax());
    case SpawnKind::SynchronisedBossAttack:
        return std::make_unique<AgentSpawner_SynchronisedBossAttack>(row.startTime, row.AttackKind());
    }
    return nullptr;
}

bool AnyShipInPlay(PlayerManager& players)
{
    // Checks every ship slot; a slot with a null state counts as not in play.
    for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
    {
        PlayerState* state = players.GetPlayer(i).state;
        if (state != nullptr && state->IsInUse())
            return true;
    }
    return false;
}
} // namespace

void AgentSpawnManager::Update(EnemyContext& world)
{
    lumora::CodeBlockTimer block("AgentSpawnManager::Update");
    // The script pauses while no ship is in play, though the music plays on; whatever fell due meanwhile
    // starts together once a ship is back.
    if (!AnyShipInPlay(world.GetPlayers()))
        return;
    // The schedule runs on the music's playing offset, so spawns stay in time with the music.
    // Without a sound player the time stays 0, and no spawner with a positive start time ever
    // runs.
    const float t = GetScheduleTime(world);
    for (auto& spawner : spawners)
        if (spawner->startTime > 0.0f && !spawner->finished && spawner->startTime <= t)
            spawner->Update(world, random);
    // Once set, levelEnded stays true until Reset clears it.
    if (t >= levelEndTime)
        levelEnded = true;
}

float AgentSpawnManager::GetScheduleTime(EnemyContext& world)
{
    lumora::ISoundPlayer* sound = world.GetServices().GetSoundPlayer();
    return sound != nullptr ? sound->GetMusicPlayingOffset() : 0.0f;
}

void AgentSpawnManager::Reset(EnemyContext& world)
{
    // The schedule is built only on the first Reset. Later resets reuse the same spawners and
    // reset each one, so Reset must come before the first Update.
    if (spawners.empty())
        BuildSchedule();
    for (auto& spawner : spawners)
        spawner->Reset(world);
    levelEnded = false;
}

void AgentSpawnManager::BuildSchedule()
{
    const SpawnScheduleRow* rows = GetSpawnSchedule();
    // Reserves room for every row so the loop below does not reallocate as it appends.
    spawners.reserve(spawners.size() + GetSpawnScheduleSize());
    for (std::size_t i = 0; i < GetSpawnScheduleSize(); ++i)
        spawners.push_back(MakeSpawner(rows[i]));
}
