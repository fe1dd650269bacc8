// Angle helpers in degrees (0 points up, clockwise) and wrapping onto a range.
#pragma once

namespace lumora
{
// Maps any angle into [0, 360).
float NormaliseAngle(float angle);
// Turns angle towards target the shorter way by at most maxStep; true when the target is reached.
bool TurnTowards(float& angle, float target, float maxStep);
// Wraps value into [0, size) when size > 0; otherwise returns it unchanged.
float WrapInto(float value, float size);
} // namespace lumora
