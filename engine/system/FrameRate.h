// The fixed frame rate that the engine and the game count time in.
#pragma once

namespace lumora
{
// The frame loop is paced to this rate, and every timer, fade, animation and music step counts frames
// at it instead of reading a clock, so that a run is the same with or without a window.
constexpr int FramesPerSecond = 60;
// What a per-frame timer in seconds goes down by.
constexpr float SecondsPerFrame = 1.0f / FramesPerSecond;
} // namespace lumora
