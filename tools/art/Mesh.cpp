// Triangle meshes built from lofted cross-sections, tubes and displaced spheres for the pre-rendered craft
// and rocks.
#include "tools/art/Mesh.h"

#include <algorithm>
#include <cmath>

namespace
{
// The sign is kept apart because std::pow of a negative base with a fractional exponent gives NaN;
// this lets the section cover all four quadrants.
float SignedPow(float v, float e)
{
    return v < 0 ? -std::pow(-v, e) : std::pow(v, e);
}

// Superellipse: exponent 2 gives e = 1, a plain ellipse. Exponent 4 gives e = 0.5, so at t = 45°
// each factor is sqrt(0.707) = 0.841 and the outline bulges toward a box corner. Exponent 1 gives
// e = 2, a diamond.
Vec3 SectionPoint(const LoftSection& s, float t)
{
    const float e = 2.0f / s.exponent;
    return s.centre + s.u * (s.a * SignedPow(std::cos(t), e)) + s.v * (s.b * SignedPow(std::sin(t), e));
}
} // namespace

// A cross-section at height y lying in the x–z plane, with half-width w along x, half-height h
// along z, and its centre shifted to x.
LoftSection SectionY(float y, float w, float h, float z, float exponent, float x)
{
    LoftSection s;
    s.centre = {x, y, z};
    s.u = {1, 0, 0};
    s.v = {0, 0, 1};
    s.a = w;
    s.b = h;
    s.exponent = exponent;
    return s;
}

// A cross-section at x lying in the y–z plane, spanning trail to lead in y. For lead 3 and trail
// -1 the centre is y 1 and a is 2; a zero or reversed chord is held at 0.05.
LoftSection SectionX(float x, float lead, float trail, float t, float z, float exponent)
{
    LoftSection s;
    s.centre = {x, (lead + trail) * 0.5f, z};
    s.u = {0, 1, 0};
    s.v = {0, 0, 1};
    s.a = std::max(0.05f, (lead - trail) * 0.5f);
    s.b = t;
    s.exponent = exponent;
    return s;
}

// Only vertices from firstVertex on are reset and normalised, and earlier normals are kept.
// Triangles from firstTriangle on must index only those new vertices, or older normals would
// receive unnormalised sums.
void Mesh::SmoothNormals(size_t firstVertex, size_t firstTriangle, const std::vector<Vec3>& insidePoints)
{
    normals.resize(positions.size(), Vec3(0, 0, 0));
    for (size_t i = firstVertex; i < positions.size(); ++i)
    {
        normals[i] = Vec3(0, 0, 0);
    }
    for (size_t t = firstTriangle; t < triangles.size(); ++t)
    {
        const Triangle& tri = triangles[t];
        // The cross product is left unnormalised, so each face counts in proportion to its area.
        const Vec3 n = Cross(positions[tri.b] - positions[tri.a], positions[tri.c] - positions[tri.a]);
        normals[tri.a] += n;
        normals[tri.b] += n;
        normals[tri.c] += n;
    }
    for (size_t i = firstVertex; i < positions.size(); ++i)
    {
        Vec3 n = Normalise(normals[i]);
        // Face winding varies between builders; the normal must point away from the part's inside.
        const Vec3& inside = insidePoints[i - firstVertex];
        if (Dot(n, positions[i] - inside) < 0)
        {
            n = -n;
        }
        normals[i] = n;
    }
}

void Mesh::AddLoft(const std::vector<LoftSection>& sections, int segments, int material, int capMaterial)
{
    // Fewer than two sections or fewer than three segments add nothing at all.
    if (sections.size() < 2 || segments < 3)
    {
        return;
    }
    // A negative cap material means the caps use the body's material.
    if (capMaterial < 0)
    {
        capMaterial = material;
    }
    const size_t v0 = positions.size();
    const size_t t0 = triangles.size();
    std::vector<Vec3> inside;
    const int ring = segments;
    for (const LoftSection& s : sections)
    {
        for (int k = 0; k < ring; ++k)
        {
            // The half-step keeps every vertex off t = 0; with 8 segments the first vertex sits at
            // 22.5°.
            const float t = 2.0f * 3.14159265f * (k + 0.5f) / ring;
            positions.push_back(SectionPoint(s, t));
            inside.push_back(s.centre);
        }
    }
    for (size_t i = 0; i + 1 < sections.size(); ++i)
    {
        for (int k = 0; k < ring; ++k)
        {
            // a and b lie on section i, c and d on section i + 1, and each quad is split into two
            // triangles. The modulo wraps the last column to the first: with ring 8, i = 0 and k =
            // 7, b is v0 and d is v0 + 8.
            const int a = static_cast<int>(v0 + i * ring + k);
            const int b = static_cast<int>(v0 + i * ring + (k + 1) % ring);
            const int c = static_cast<int>(v0 + (i + 1) * ring + k);
            const int d = static_cast<int>(v0 + (i + 1) * ring + (k + 1) % ring);
            triangles.push_back({a, b, d, material});
            triangles.push_back({a, d, c, material});
        }
    }
    SmoothNormals(v0, t0, inside);
    // Flat caps with their own vertices so the edge stays crisp.
    for (int end = 0; end < 2; ++end)
    {
        const LoftSection& s = end == 0 ? sections.front() : sections.back();
        const LoftSection& next = end == 0 ? sections[1] : sections[sections.size() - 2];
        // An end whose half-axes are both below 0.06 counts as a point and gets no cap. A SectionX
        // end, with a at least 0.05, is capped only when its b reaches 0.06.
        if (s.a < 0.06f && s.b < 0.06f)
        {
            continue;
        }
        // The cap normal points away from the neighbouring section, out along the loft.
        const Vec3 n = Normalise(s.centre - next.centre);
        // The cap repeats the end ring at the same positions but with the flat normal, so shading
        // breaks sharply at the rim; c is the index of the cap's centre.
        const int c = static_cast<int>(positions.size());
        positions.push_back(s.centre);
        normals.push_back(n);
        for (int k = 0; k < ring; ++k)
        {
            positions.push_back(SectionPoint(s, 2.0f * 3.14159265f * (k + 0.5f) / ring));
            normals.push_back(n);
        }
        for (int k = 0; k < ring; ++k)
        {
            triangles.push_back({c, c + 1 + k, c + 1 + (k + 1) % ring, capMaterial});
        }
    }
}

void Mesh::AddTube(const Vec3& p0, const Vec3& p1, float r0, float r1, int segments, int material,
                   int capMaterial)
{
    // The helper is +z unless the axis lies within about 26° of z, where +x is used instead, so
    // the cross product never nears zero.
    const Vec3 axis = Normalise(p1 - p0);
    const Vec3 helper = std::fabs(axis.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    const Vec3 u = Normalise(Cross(axis, helper));
    // Axis and u are unit and perpendicular, so v is unit too and the three form an orthonormal
    // frame.
    const Vec3 v = Cross(axis, u);
    LoftSection a, b;
    a.centre = p0;
    b.centre = p1;
    a.u = b.u = u;
    a.v = b.v = v;
    // Both ends are round, with equal half-axes. An end radius below 0.06 gives a pointed end with
    // no cap.
    a.a = a.b = r0;
    b.a = b.b = r1;
    AddLoft({a, b}, segments, material, capMaterial);
}

void Mesh::AddSphere(const Vec3& centre, int rows, int columns, int material,
                     const std::function<float(const Vec3& direction)>& radiusAt)
{
    const size_t v0 = positions.size();
    const size_t t0 = triangles.size();
    std::vector<Vec3> inside;
    for (int r = 0; r <= rows; ++r)
    {
        // rows + 1 rings run from phi 0 (the +z pole) to pi (the -z pole), each with columns
        // vertices, and radiusAt is sampled once per unit direction.
        const float phi = 3.14159265f * r / rows;
        for (int c = 0; c < columns; ++c)
        {
            const float theta = 2.0f * 3.14159265f * c / columns;
            const Vec3 d(std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), std::cos(phi));
            positions.push_back(centre + d * radiusAt(d));
            inside.push_back(centre);
        }
    }
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < columns; ++c)
        {
            const int a = static_cast<int>(v0 + r * columns + c);
            const int b = static_cast<int>(v0 + r * columns + (c + 1) % columns);
            const int d = static_cast<int>(v0 + (r + 1) * columns + c);
            const int e = static_cast<int>(v0 + (r + 1) * columns + (c + 1) % columns);
            triangles.push_back({a, b, e, material});
            triangles.push_back({a, e, d, material});
        }
    }
    SmoothNormals(v0, t0, inside);
    // The pole rows collapse to one point; give every copy the same averaged normal.
    for (int pole = 0; pole < 2; ++pole)
    {
        // The first ring (index 0) and the last (index rows) sit at the poles. There sin(phi) is
        // zero or nearly so, so all column copies share one direction and almost one point.
        const size_t first = v0 + static_cast<size_t>(pole == 0 ? 0 : rows) * columns;
        Vec3 sum(0, 0, 0);
        for (int c = 0; c < columns; ++c)
        {
            sum += normals[first + c];
        }
        for (int c = 0; c < columns; ++c)
        {
            normals[first + c] = Normalise(sum);
        }
    }
}

// Positions are rotated and then shifted, while normals are only rotated, since a rotation keeps
// their length. Triangle indices are moved up by the previous vertex count.
void Mesh::Append(const Mesh& part, const Mat3& rotation, const Vec3& offset)
{
    const int base = static_cast<int>(positions.size());
    for (size_t i = 0; i < part.positions.size(); ++i)
    {
        positions.push_back(rotation * part.positions[i] + offset);
        normals.push_back(rotation * part.normals[i]);
    }
    for (const Triangle& t : part.triangles)
    {
        triangles.push_back({t.a + base, t.b + base, t.c + base, t.material});
    }
}

// The second copy is reflected across the plane x = 0. A reflection reverses handedness, so b and
// c swap to keep the winding consistent with the original.
void Mesh::AddMirrored(const Mesh& part)
{
    Append(part);
    const int base = static_cast<int>(positions.size());
    for (size_t i = 0; i < part.positions.size(); ++i)
    {
        const Vec3& p = part.positions[i];
        const Vec3& n = part.normals[i];
        positions.push_back({-p.x, p.y, p.z});
        normals.push_back({-n.x, n.y, n.z});
    }
    for (const Triangle& t : part.triangles)
    {
        triangles.push_back({t.a + base, t.c + base, t.b + base, t.material});
    }
}

// The radius is measured from the origin, not from the mesh's own centre; an empty mesh gives 0.
float Mesh::BoundingRadius() const
{
    float r = 0;
    for (const Vec3& p : positions)
    {
        r = std::max(r, Length(p));
    }
    return r;
}
