// A colour pulsing between two others on a triangle wave: there and back once a second.
#include "engine/gui/ColourAnimator.h"

#include "engine/system/FrameRate.h"

#include <cmath>

namespace lumora
{
namespace
{
// The phase runs 0 to 2 (there and back) in one second of frames.
constexpr float PhaseStep = 2.0f / FramesPerSecond;

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t)
{
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
}
} // namespace

void ColourAnimator::SetPhase(float value)
{
    if (!std::isfinite(value))
        value = 0.0f;
    phase = std::fmod(value, 2.0f);
    if (phase < 0.0f)
        phase += 2.0f;
    if (phase >= 2.0f) // a tiny negative remainder rounds up to 2
        phase = 0.0f;
}

void ColourAnimator::Advance()
{
    SetPhase(phase + PhaseStep);
}

Colour ColourAnimator::GetColour(Colour from, Colour to) const
{
    return Blend(from, to, phase <= 1.0f ? phase : 2.0f - phase);
}

Colour ColourAnimator::Blend(Colour from, Colour to, float t)
{
    if (!(t > 0.0f))
        t = 0.0f;
    if (t > 1.0f)
        t = 1.0f;
    return Colour(Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t));
}
} // namespace lumora
