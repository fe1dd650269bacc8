// Microsecond stopwatch on the monotonic clock, with the coarse real-time clock as a fallback.
#include "engine/system/MicrosecondStopwatch.h"

#include <ctime>

namespace lumora
{
MicrosecondStopwatch::MicrosecondStopwatch()
{
    timespec resolution;
    highResolution = clock_getres(CLOCK_MONOTONIC, &resolution) == 0;
}

void MicrosecondStopwatch::Start()
{
    startTime = Now();
    started = true;
}

std::int64_t MicrosecondStopwatch::Elapsed() const
{
    if (!started)
        return 0;
    return Now() - startTime;
}

std::int64_t MicrosecondStopwatch::Now() const
{
    timespec now;
    if (highResolution && clock_gettime(CLOCK_MONOTONIC, &now) == 0)
        return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    // Millisecond resolution, like the fallback timer the figures were designed around.
    clock_gettime(CLOCK_REALTIME, &now);
    return (static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000) * 1000;
}
} // namespace lumora
