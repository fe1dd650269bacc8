// The world's frame timing: every timer counts seconds down by one frame's share.
#pragma once

// The world is stepped 60 times per second.
constexpr float secondsPerFrame = 0.016666668f;
