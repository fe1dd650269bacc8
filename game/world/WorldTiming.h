// The world's frame timing: every timer counts seconds down by one frame's share.
#pragma once

#include "engine/system/FrameRate.h"

// The world is stepped once per frame.
constexpr float secondsPerFrame = lumora::SecondsPerFrame;

// Counts a timer in seconds down by one frame; true (and the timer 0) once it has run out. Summing a
// sixtieth in floats leaves a residue of a few millionths, which would make a 2.5-second lifetime last 151
// frames instead of 150; anything under a hundredth of a frame counts as run out.
inline bool CountDown(float& timer)
{
    timer -= secondsPerFrame;
    if (timer <= secondsPerFrame * 0.01f)
    {
        timer = 0.0f;
        return true;
    }
    return false;
}
