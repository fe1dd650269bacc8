// A point that moves: position and per-frame velocity, with the movement helpers every object shares.
#pragma once

class PhysicsPoint
{
public:
    virtual ~PhysicsPoint() = default;
    // Sets position and velocity to 0.
    virtual void Reset();

    // Clamps vx to [-maxX, maxX] and vy to [-maxY, maxY].
    void ClampVelocity(float maxX, float maxY);
    // Moves each velocity component towards 0 by its amount without crossing 0; a non-positive amount leaves
    // that component alone.
    void Decelerate(float dx, float dy);
    // Adds amount along the angle (0 degrees up, clockwise).
    void Accelerate(float angleDegrees, float amount);
    // Puts the point distance away from centre along the angle.
    void PlaceAround(const PhysicsPoint& centre, float angleDegrees, float distance);
    // Adds the velocity to the position.
    void Move()
    {
        x += vx;
        y += vy;
    }

    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
};
