// Small vector and rotation types for the generator's 3-D models (x right, y forward/up the screen, z to the
// viewer).
#pragma once

#include <cmath>

// Plain float triple with all components zero by default; the arithmetic is componentwise, and
// multiplication takes only a scalar.
struct Vec3
{
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(const Vec3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
};

inline float Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Right-handed cross product, so Cross((1,0,0), (0,1,0)) gives (0,0,1).
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(const Vec3& a)
{
    return std::sqrt(Dot(a, a));
}

// Vectors shorter than 1e-12 return +z (0,0,1) rather than dividing by almost zero, so a zero axis
// or a zero summed normal comes out facing the viewer.
inline Vec3 Normalise(const Vec3& a)
{
    const float l = Length(a);
    return l > 1e-12f ? a * (1.0f / l) : Vec3(0, 0, 1);
}

inline Vec3 Mix(const Vec3& a, const Vec3& b, float t)
{
    return a + (b - a) * t;
}

// Row-major matrix, m[row][column], that starts as the identity.
struct Mat3
{
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Vec3 operator*(const Vec3& v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // Computes this * o, so (A * B) * v applies B first and then A.
    Mat3 operator*(const Mat3& o) const
    {
        Mat3 r;
        for (int i = 0; i < 3; ++i)
        {
            for (int j = 0; j < 3; ++j)
            {
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            }
        }
        return r;
    }

    // Rotation by degrees about an axis through the origin (right-handed).
    static Mat3 Rotation(const Vec3& axis, float degrees)
    {
        const Vec3 a = Normalise(axis);
        const float t = degrees * 3.14159265f / 180.0f;
        const float c = std::cos(t), s = std::sin(t), k = 1 - c;
        Mat3 r;
        // Rodrigues' formula c·I + k·a·aᵀ + s·[a]×. For RotZ(90), c = 0 and s = 1, so m[0][1] = -1
        // and m[1][0] = 1, and (1,0,0) turns to (0,1,0).
        r.m[0][0] = c + a.x * a.x * k;
        r.m[0][1] = a.x * a.y * k - a.z * s;
        r.m[0][2] = a.x * a.z * k + a.y * s;
        r.m[1][0] = a.y * a.x * k + a.z * s;
        r.m[1][1] = c + a.y * a.y * k;
        r.m[1][2] = a.y * a.z * k - a.x * s;
        r.m[2][0] = a.z * a.x * k - a.y * s;
        r.m[2][1] = a.z * a.y * k + a.x * s;
        r.m[2][2] = c + a.z * a.z * k;
        return r;
    }
    static Mat3 RotX(float d) { return Rotation({1, 0, 0}, d); }
    static Mat3 RotY(float d) { return Rotation({0, 1, 0}, d); }
    static Mat3 RotZ(float d) { return Rotation({0, 0, 1}, d); }
};
