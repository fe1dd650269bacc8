// Angle helpers.
#include "engine/system/AngleHelpers.h"

#include <cmath>

namespace lumora
{
float NormaliseAngle(float angle)
{
    if (angle >= 0.0f && angle < 360.0f)
        return angle;
    if (!std::isfinite(angle))
        return 0.0f;
    float result = std::fmod(angle, 360.0f);
    if (result < 0.0f)
        result += 360.0f;
    // A tiny negative remainder plus 360 rounds to exactly 360 in single precision.
    if (result >= 360.0f)
        result = 0.0f;
    return result;
}

bool TurnTowards(float& angle, float target, float maxStep)
{
    float difference = NormaliseAngle(target - angle);
    if (difference > 180.0f)
        difference -= 360.0f;
    bool reached = true;
    if (difference > maxStep)
    {
        difference = maxStep;
        reached = false;
    }
    else if (difference < -maxStep)
    {
        difference = -maxStep;
        reached = false;
    }
    angle = NormaliseAngle(angle + difference);
    return reached;
}

float WrapInto(float value, float size)
{
    if (!(size > 0.0f) || !std::isfinite(size))
        return value;
    if (!std::isfinite(value))
        return 0.0f;
    // Step by whole sizes as callers expect near the range; a far-off value goes through fmod instead,
    // since stepping would take very long (or for ever, once value - size rounds back to value).
    if (std::fabs(value) < 4.0f * size)
    {
        while (value < 0.0f)
            value += size;
        while (value >= size)
            value -= size;
        return value;
    }
    float result = std::fmod(value, size);
    if (result < 0.0f)
        result += size;
    return result >= size ? 0.0f : result;
}
} // namespace lumora
