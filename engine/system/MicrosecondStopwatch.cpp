// Microsecond stopwatch on the steady clock, with the coarse wall clock as a fallback.
#include "engine/system/MicrosecondStopwatch.h"

#include <chrono>

namespace lumora
{
MicrosecondStopwatch::MicrosecondStopwatch()
{
    // A clock that ticks at least every microsecond and never jumps.
    using Steady = std::chrono::steady_clock;
    highResolution = Steady::is_steady && Steady::period::num * 1000000 <= Steady::period::den;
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
    using namespace std::chrono;
    if (highResolution)
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() * 1000;
}
} // namespace lumora
