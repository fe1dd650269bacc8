// Triangle meshes built from lofted cross-sections, tubes and displaced spheres for the pre-rendered craft
// and rocks.
#pragma once

#include "tools/art/Geometry.h"

#include <functional>
#include <vector>

// One cross-section of a loft: a superellipse with half-axes a (along u) and b (along v) around centre.
// Exponent 2 gives an ellipse; larger exponents give boxier, flat-sided sections.
struct LoftSection
{
    Vec3 centre;
    Vec3 u{1, 0, 0};
    Vec3 v{0, 0, 1};
    float a = 1;
    float b = 1;
    float exponent = 2;
};

class Mesh
{
public:
    struct Triangle
    {
        int a, b, c;
        int material;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Triangle> triangles;

    // Skins the sections in order with smooth normals; the ends are closed by flat caps.
    void AddLoft(const std::vector<LoftSection>& sections, int segments, int material, int capMaterial = -1);
    // A round tube from p0 to p1 (radii r0, r1), capped.
    void AddTube(const Vec3& p0, const Vec3& p1, float r0, float r1, int segments, int material,
                 int capMaterial = -1);
    // A closed surface around centre whose radius in each direction comes from radiusAt.
    void AddSphere(const Vec3& centre, int rows, int columns, int material,
                   const std::function<float(const Vec3& direction)>& radiusAt);
    // Appends another mesh transformed by rotation then offset.
    void Append(const Mesh& part, const Mat3& rotation = Mat3(), const Vec3& offset = Vec3());
    // Appends the part and its mirror image across x = 0.
    void AddMirrored(const Mesh& part);

    float BoundingRadius() const;

private:
    void SmoothNormals(size_t firstVertex, size_t firstTriangle, const std::vector<Vec3>& insidePoints);
};

// Helpers for lofts along the y axis (the craft's length): a section at y with half width w, half height h,
// raised by z.
LoftSection SectionY(float y, float w, float h, float z = 0, float exponent = 2.0f, float x = 0);
// A section at x (a wing station) spanning the chord from lead to trail in y with half thickness t at height
// z.
LoftSection SectionX(float x, float lead, float trail, float t, float z = 0, float exponent = 2.2f);
