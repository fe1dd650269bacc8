// Movement helpers shared by every moving point.
#include "game/world/PhysicsPoint.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float degreesToRadians = 3.14159265358979f / 180.0f;

// Shrinks the size of value by amount and stops at 0. Value 3 with amount 5 gives 0; value -2 with
// amount 0.5 gives -1.5.
float TowardsZero(float value, float amount)
{
    if (amount <= 0.0f)
        return value;
    if (value > 0.0f)
        return std::max(value - amount, 0.0f);
    if (value < 0.0f)
        return std::min(value + amount, 0.0f);
    return value;
}
} // namespace

void PhysicsPoint::Reset()
{
    x = 0.0f;
    y = 0.0f;
    vx = 0.0f;
    vy = 0.0f;
}

void PhysicsPoint::ClampVelocity(float maxX, float maxY)
{
    vx = std::clamp(vx, -maxX, maxX);
    vy = std::clamp(vy, -maxY, maxY);
}

void PhysicsPoint::Decelerate(float dx, float dy)
{
    vx = TowardsZero(vx, dx);
    vy = TowardsZero(vy, dy);
}

void PhysicsPoint::Accelerate(float angleDegrees, float amount)
{
    // Screen y grows downwards, so angle 0 subtracts from vy (up) and 90 adds to vx (right);
    // PlaceAround uses the same convention.
    const float angle = angleDegrees * degreesToRadians;
    vx += std::sin(angle) * amount;
    vy -= std::cos(angle) * amount;
}

void PhysicsPoint::PlaceAround(const PhysicsPoint& centre, float angleDegrees, float distance)
{
    const float angle = angleDegrees * degreesToRadians;
    x = centre.x + std::sin(angle) * distance;
    y = centre.y - std::cos(angle) * distance;
}
