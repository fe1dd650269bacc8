// The level's script: one row per spawner, in the order the spawn manager builds them.
#pragma once

#include <cstddef>

// What a row of the schedule brings into play.
enum class SpawnKind
{
    Interceptor,             // I: interceptors diving diagonally, flipping and climbing out
    MiniInterceptor,         // M: the same with mini-interceptors
    InterceptorSideways,     // IS: interceptors diving, then spinning off to one side
    MiniInterceptorSideways, // MS: the same with mini-interceptors
    Bomber,                  // B
    GunTurret,               // T
    Rocks,                   // R: a rock field
    Destroyer,               // D
    Dreadnought,             // N
    SynchronisedBossAttack,  // S: a command to the bosses
};

// Waves use count, duration (s) and the band xMin..xMax (percent of the playfield width);
// rock fields use duration, interval (s) and the scale range; boss commands use attackKind.
struct SpawnScheduleRow
{
    float startTime;
    SpawnKind kind;
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;

    unsigned int Count() const { return static_cast<unsigned int>(a); }
    float Duration() const { return b; }
    float XMinPercent() const { return c; }
    float XMaxPercent() const { return d; }
    float RockDuration() const { return a; }
    float RockInterval() const { return b; }
    float ScaleMin() const { return c; }
    float ScaleMax() const { return d; }
    unsigned int AttackKind() const { return static_cast<unsigned int>(a); }
};

// The 240 rows in ascending start time.
const SpawnScheduleRow* GetSpawnSchedule();
std::size_t GetSpawnScheduleSize();
