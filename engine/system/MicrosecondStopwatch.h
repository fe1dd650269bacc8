// Measures elapsed time in microseconds for the profiler and the code-block timers.
#pragma once

#include <cstdint>

namespace lumora
{
class MicrosecondStopwatch
{
public:
    MicrosecondStopwatch();

    void Start();
    // Microseconds since Start; 0 when never started.
    std::int64_t Elapsed() const;

private:
    std::int64_t Now() const;

    bool highResolution = false;
    bool started = false;
    std::int64_t startTime = 0;
};
} // namespace lumora
