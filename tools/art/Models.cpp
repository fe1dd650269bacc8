// The 3-D models of the game's craft, turret, rocks and debris, each with its paint.
#include "tools/art/Models.h"

#include "tools/art/Noise.h"

#include <algorithm>
#include <cmath>

namespace
{
Material Hull(Vec3 colour, float panel, std::uint32_t seed)
{
    Material m;
    m.colour = colour;
    m.panelSize = panel;
    m.specular = 0.45f;
    m.shininess = 28;
    m.reflect = 0.12f;
    m.seed = seed;
    return m;
}

Material Metal(Vec3 colour)
{
    Material m;
    m.colour = colour;
    m.specular = 0.8f;
    m.shininess = 40;
    m.reflect = 0.3f;
    return m;
}

Material Glass(Vec3 colour)
{
    Material m;
    m.colour = colour;
    m.specular = 1.3f;
    m.shininess = 70;
    m.reflect = 0.55f;
    return m;
}

Material Glow(Vec3 colour)
{
    Material m;
    m.colour = {0, 0, 0};
    m.specular = 0;
    m.emissive = colour;
    return m;
}

// A thin plate standing up from the craft (a fin), lofted from root to tip along z.
void AddFin(Mesh& mesh, float x, float rootLead, float rootTrail, float tipLead, float tipTrail, float z0,
            float z1, float thickness, int material)
{
    LoftSection root, tip;
    root.centre = {x, (rootLead + rootTrail) * 0.5f, z0};
    tip.centre = {x, (tipLead + tipTrail) * 0.5f, z1};
    root.u = tip.u = {0, 1, 0};
    root.v = tip.v = {1, 0, 0};
    root.a = (rootLead - rootTrail) * 0.5f;
    tip.a = std::max(0.3f, (tipLead - tipTrail) * 0.5f);
    root.b = thickness;
    tip.b = thickness * 0.6f;
    root.exponent = tip.exponent = 2.4f;
    mesh.AddLoft({root, tip}, 16, material);
}

void AddDome(Mesh& mesh, const Vec3& centre, float radius, float height, int material)
{
    std::vector<LoftSection> s;
    for (int i = 0; i <= 6; ++i)
    {
        const float t = i / 6.0f;
        const float r = radius * std::sqrt(std::max(0.0f, 1 - t * t));
        LoftSection sec;
        sec.centre = centre + Vec3(0, 0, height * t);
        sec.u = {1, 0, 0};
        sec.v = {0, 1, 0};
        sec.a = sec.b = std::max(0.05f, r);
        s.push_back(sec);
    }
    mesh.AddLoft(s, 24, material);
}
} // namespace

Model PlayerShipModel(int variant)
{
    Model m;
    const Vec3 paint = variant == 0 ? Vec3(0.12f, 0.32f, 0.85f) : Vec3(0.82f, 0.14f, 0.1f);
    m.materials = {Hull({0.8f, 0.82f, 0.86f}, 6, 11), Hull(paint, 7, 12),        Metal({0.24f, 0.26f, 0.3f}),
                   Glass({0.04f, 0.1f, 0.22f}),       Glow({0.45f, 0.8f, 1.0f}), Metal({0.45f, 0.47f, 0.5f})};
    Mesh& mesh = m.mesh;
    mesh.AddLoft({SectionY(-44, 6, 4, 0, 2.6f), SectionY(-36, 9, 6, 1, 2.6f), SectionY(-20, 11, 8, 2, 2.6f),
                  SectionY(0, 11, 8, 2, 2.6f), SectionY(16, 8, 6.5f, 1.5f, 2.6f),
                  SectionY(30, 5, 4.5f, 1, 2.6f), SectionY(40, 2.5f, 2.5f, 0.5f),
                  SectionY(47, 0.4f, 0.5f, 0.3f)},
                 28, 0);
    // A painted spine along the top.
    mesh.AddLoft({SectionY(-40, 2.5f, 1.5f, 7.5f, 3), SectionY(-10, 3.5f, 2, 9.2f, 3),
                  SectionY(2, 2.5f, 1.5f, 9.5f, 3), SectionY(6, 0.3f, 0.3f, 9.5f)},
                 12, 1);
    mesh.AddLoft({SectionY(2, 0.5f, 0.5f, 9.5f), SectionY(6, 4, 3, 10), SectionY(16, 4, 3, 9),
                  SectionY(24, 2.5f, 2, 7.5f), SectionY(28, 0.4f, 0.4f, 6.5f)},
                 20, 3);
    Mesh side;
    side.AddLoft({SectionX(7, 12, -30, 2.8f), SectionX(22, -4, -32, 2.0f), SectionX(38, -22, -34, 1.2f),
                  SectionX(41, -24, -33, 0.8f)},
                 16, 1);
    side.AddLoft({SectionY(-50, 5, 5, 0.5f, 2, 20), SectionY(-44, 6.5f, 6.5f, 0.8f, 2, 20),
                  SectionY(-20, 6.5f, 6.5f, 1, 2, 20), SectionY(-6, 4.5f, 4.5f, 1, 2, 20),
                  SectionY(2, 1.2f, 1.2f, 0.8f, 2, 20)},
                 20, 0);
    side.AddTube({20, -52, 0.5f}, {20, -48, 0.5f}, 5.2f, 6.0f, 20, 2, 4);
    side.AddTube({20, -40, 6.6f}, {20, -26, 7.2f}, 1.1f, 1.1f, 8, 4);
    AddFin(side, 20, -28, -44, -38, -46, 5, 17, 1.2f, 1);
    side.AddTube({9, 6, 1}, {9, 30, 1}, 3, 2.6f, 12, 2);
    side.AddTube({9, 28, 1}, {9, 48, 1}, 1.4f, 1.4f, 10, 5, 2);
    side.AddTube({40, -36, 0}, {40, -10, 0}, 1.8f, 1.2f, 10, 2);
    side.AddTube({40, -12, 0}, {40, -8, 0}, 1.2f, 0.2f, 10, 4);
    mesh.AddMirrored(side);
    return m;
}

Model InterceptorModel(bool mini)
{
    Model m;
    const Vec3 paint = mini ? Vec3(0.85f, 0.58f, 0.1f) : Vec3(0.72f, 0.12f, 0.1f);
    const Vec3 hull = mini ? Vec3(0.42f, 0.43f, 0.36f) : Vec3(0.4f, 0.38f, 0.42f);
    m.materials = {Hull(hull, 5, 21), Hull(paint, 6, 22), Metal({0.2f, 0.2f, 0.22f}),
                   Glass({0.08f, 0.3f, 0.18f}), Glow({1.0f, 0.55f, 0.2f})};
    Mesh body;
    body.AddLoft({SectionY(-38, 5, 4, 0, 2.8f), SectionY(-30, 8, 6, 0.5f, 2.8f), SectionY(-10, 9, 7, 1, 2.8f),
                  SectionY(10, 7, 6, 1, 2.8f), SectionY(26, 4, 4, 0.5f, 2.8f), SectionY(38, 0.8f, 1.0f, 0)},
                 24, 0);
    body.AddLoft({SectionY(-2, 0.4f, 0.4f, 6.5f), SectionY(4, 3.5f, 2.6f, 7.5f),
                  SectionY(14, 3.3f, 2.4f, 6.5f), SectionY(20, 1.5f, 1.2f, 5.5f),
                  SectionY(22, 0.3f, 0.3f, 5)},
                 16, 3);
    body.AddTube({0, -43, 0.5f}, {0, -37, 0.5f}, 4.5f, 5.5f, 16, 2, 4);
    Mesh side;
    side.AddLoft({SectionX(6, 8, -28, 2.2f), SectionX(20, -10, -30, 1.6f), SectionX(34, -26, -34, 1.0f)}, 14,
                 1);
    AddFin(side, 34, -26, -34, -30, -35, 0, 8, 0.8f, 1);
    side.AddLoft({SectionX(5, 26, 16, 1.2f, 1), SectionX(15, 20, 16, 0.6f, 1)}, 10, 0);
    side.AddTube({9, -26, 0}, {9, 8, 0.5f}, 3.4f, 2.4f, 12, 2);
    side.AddTube({5, 18, 0}, {5, 36, 0}, 1.0f, 1.0f, 8, 2);
    side.AddTube({14, -30, 3.5f}, {14, -22, 3.5f}, 0.8f, 0.8f, 6, 4);
    body.AddMirrored(side);
    // The mini-interceptor shares the design at a smaller size.
    const float k = mini ? 0.8f : 1.0f;
    Mat3 s;
    s.m[0][0] = s.m[1][1] = s.m[2][2] = k;
    m.mesh.Append(body, s);
    for (Vec3& n : m.mesh.normals)
    {
        n = Normalise(n);
    }
    return m;
}

Model BomberModel()
{
    Model m;
    m.materials = {Hull({0.5f, 0.52f, 0.42f}, 8, 31), Hull({0.28f, 0.32f, 0.42f}, 9, 32),
                   Metal({0.22f, 0.22f, 0.24f}),      Glass({0.3f, 0.2f, 0.05f}),
                   Glow({1.0f, 0.55f, 0.2f}),         Glow({1.0f, 0.15f, 0.1f})};
    Mesh& mesh = m.mesh;
    mesh.AddLoft({SectionY(-56, 14, 7, 0, 3), SectionY(-40, 20, 10, 1, 3), SectionY(-10, 22, 12, 2, 3),
                  SectionY(20, 18, 10, 2, 3), SectionY(40, 12, 8, 1, 3), SectionY(54, 6, 5, 0, 3),
                  SectionY(60, 1.5f, 1.5f, 0)},
                 28, 0);
    mesh.AddLoft({SectionY(-44, 5, 2, 10, 3), SectionY(-10, 7, 3, 13, 3), SectionY(16, 5, 2.5f, 11.5f, 3),
                  SectionY(24, 0.5f, 0.5f, 10)},
                 12, 1);
    mesh.AddLoft({SectionY(30, 0.5f, 0.5f, 9), SectionY(36, 6, 4, 9), SectionY(46, 5, 3, 7),
                  SectionY(52, 0.5f, 0.5f, 5)},
                 16, 3);
    AddDome(mesh, {0, -2, 13}, 6, 5, 2);
    mesh.AddTube({-2.5f, 2, 16}, {-2.5f, 18, 16}, 1.1f, 1.1f, 8, 2);
    mesh.AddTube({2.5f, 2, 16}, {2.5f, 18, 16}, 1.1f, 1.1f, 8, 2);
    Mesh side;
    side.AddLoft({SectionX(14, 26, -40, 5), SectionX(40, 4, -40, 3.5f), SectionX(62, -22, -38, 2),
                  SectionX(64, -24, -36, 1.2f)},
                 16, 0);
    for (float x : {30.0f, 50.0f})
    {
        side.AddLoft({SectionY(-52, 5, 5, 4, 2, x), SectionY(-46, 7, 7, 4, 2, x),
                      SectionY(-10, 7.5f, 7.5f, 4, 2, x), SectionY(4, 5, 5, 4, 2, x),
                      SectionY(10, 1, 1, 4, 2, x)},
                     18, 1);
        side.AddTube({x, -56, 4}, {x, -51, 4}, 5, 6, 18, 2, 4);
        side.AddTube({x, -50, 10.6f}, {x, -36, 10.6f}, 1.0f, 1.0f, 6, 4);
    }
    AddFin(side, 12, -40, -56, -52, -60, 9, 24, 1.5f, 1);
    side.AddTube({63, -30, 0}, {63, -26, 0}, 1.2f, 1.2f, 6, 5);
    mesh.AddMirrored(side);
    return m;
}

Model DestroyerModel()
{
    Model m;
    m.materials = {Hull({0.56f, 0.6f, 0.66f}, 10, 41), Hull({0.3f, 0.33f, 0.38f}, 12, 42),
                   Hull({0.62f, 0.16f, 0.1f}, 9, 43),  Metal({0.2f, 0.21f, 0.24f}),
                   Glow({0.35f, 0.85f, 1.0f}),         Glow({1.0f, 0.85f, 0.4f}),
                   Glass({0.05f, 0.12f, 0.2f})};
    Mesh& mesh = m.mesh;
    mesh.AddLoft({SectionY(-120, 26, 16, 0, 3.5f), SectionY(-100, 34, 20, 2, 3.5f),
                  SectionY(-40, 38, 22, 4, 3.5f), SectionY(20, 34, 20, 4, 3.5f),
                  SectionY(70, 26, 15, 2, 3.5f), SectionY(110, 12, 9, 0, 3.5f), SectionY(128, 2, 3, 0)},
                 40, 0);
    mesh.AddLoft({SectionY(-84, 14, 8, 22, 4), SectionY(-20, 17, 10, 24, 4), SectionY(10, 12, 8, 24, 4),
                  SectionY(26, 3, 3, 22)},
                 24, 1);
    mesh.AddLoft({SectionY(6, 0.5f, 0.5f, 31), SectionY(10, 9, 3, 31, 3), SectionY(20, 7, 2.5f, 30, 3),
                  SectionY(24, 0.5f, 0.5f, 29)},
                 16, 6);
    mesh.AddLoft({SectionY(60, 6, 2, 18, 3), SectionY(100, 4, 2, 10, 3), SectionY(112, 1, 1, 6)}, 12, 2);
    // Main battery on the bow, and the stern engines with their exhaust cores.
    AddDome(mesh, {0, 52, 18}, 10, 7, 3);
    mesh.AddTube({-4, 54, 22}, {-4, 92, 22}, 2, 1.8f, 10, 3);
    mesh.AddTube({4, 54, 22}, {4, 92, 22}, 2, 1.8f, 10, 3);
    for (float x : {-22.0f, 0.0f, 22.0f})
    {
        mesh.AddTube({x, -136, 2}, {x, -116, 2}, 10, 12, 24, 3, 4);
        mesh.AddTube({x, -140, 2}, {x, -134, 2}, 7.5f, 7.5f, 20, 4);
    }
    Mesh side;
    side.AddLoft({SectionX(30, 10, -90, 8), SectionX(60, -30, -95, 6), SectionX(80, -60, -100, 4),
                  SectionX(84, -66, -100, 2.5f)},
                 20, 1);
    side.AddLoft({SectionY(-108, 8, 8, 4, 2, 66), SectionY(-60, 9, 9, 4, 2, 66),
                  SectionY(-30, 5, 5, 4, 2, 66), SectionY(-22, 1, 1, 4, 2, 66)},
                 20, 0);
    side.AddTube({66, -114, 4}, {66, -106, 4}, 6, 7, 18, 3, 4);
    side.AddTube({66, -118, 4}, {66, -112, 4}, 4.5f, 4.5f, 14, 4);
    AddDome(side, {26, -10, 20}, 8, 6, 3);
    side.AddTube({24, -8, 23}, {24, 24, 23}, 1.5f, 1.5f, 8, 3);
    side.AddTube({28, -8, 23}, {28, 24, 23}, 1.5f, 1.5f, 8, 3);
    AddFin(side, 30, -70, -110, -100, -116, 18, 40, 2.5f, 2);
    for (int i = 0; i < 6; ++i)
    {
        const float y = -80 + i * 26.0f;
        side.AddTube({36.5f, y, 6}, {36.5f, y + 4, 6}, 1.1f, 1.1f, 6, 5);
    }
    side.AddTube({84, -84, 0}, {84, -78, 0}, 1.6f, 1.6f, 6, 5);
    mesh.AddMirrored(side);
    return m;
}

Model DreadnoughtModel()
{
    Model m;
    m.materials = {Hull({0.42f, 0.42f, 0.46f}, 12, 51), Hull({0.22f, 0.22f, 0.26f}, 14, 52),
                   Hull({0.55f, 0.1f, 0.12f}, 10, 53),  Metal({0.16f, 0.16f, 0.18f}),
                   Glow({1.0f, 0.5f, 0.85f}),           Glow({1.0f, 0.7f, 0.3f}),
                   Glass({0.2f, 0.05f, 0.05f})};
    Mesh& mesh = m.mesh;
    mesh.AddLoft({SectionY(-140, 40, 22, 0, 3.5f), SectionY(-110, 52, 26, 2, 3.5f),
                  SectionY(-40, 58, 28, 4, 3.5f), SectionY(40, 50, 26, 4, 3.5f),
                  SectionY(100, 34, 18, 2, 3.5f), SectionY(135, 14, 10, 0, 3.5f), SectionY(150, 3, 3, 0)},
                 48, 0);
    mesh.AddLoft({SectionY(-120, 22, 10, 26, 4), SectionY(-50, 26, 12, 30, 4), SectionY(-10, 20, 10, 30, 4),
                  SectionY(6, 4, 4, 28)},
                 24, 1);
    // Command tower with a red-lit bridge.
    mesh.AddLoft({SectionY(-80, 10, 8, 42, 4), SectionY(-50, 10, 8, 44, 4), SectionY(-36, 6, 5, 43, 4),
                  SectionY(-32, 1, 1, 41)},
                 16, 3);
    mesh.AddLoft({SectionY(-40, 0.5f, 0.5f, 50), SectionY(-37, 7, 2.2f, 50, 3), SectionY(-33, 5, 2, 49, 3),
                  SectionY(-31, 0.5f, 0.5f, 48)},
                 12, 6);
    mesh.AddLoft({SectionY(70, 8, 3, 22, 3), SectionY(120, 5, 2, 11, 3), SectionY(136, 1, 1, 7)}, 12, 2);
    for (float x : {-48.0f, -16.0f, 16.0f, 48.0f})
    {
        mesh.AddTube({x, -158, 2}, {x, -134, 2}, 11, 13, 24, 3, 4);
        mesh.AddTube({x, -162, 2}, {x, -156, 2}, 8, 8, 20, 4);
    }
    Mesh side;
    side.AddLoft({SectionX(50, 60, -120, 12), SectionX(90, 20, -120, 9), SectionX(116, -40, -112, 6),
                  SectionX(120, -48, -108, 3.5f)},
                 20, 1);
    // Launch bays on the flanks; their mouths glow.
    side.AddLoft({SectionY(-40, 14, 10, 8, 3, 82), SectionY(18, 14, 10, 10, 3, 82),
                  SectionY(30, 12, 9, 10, 3, 82), SectionY(34, 11, 8, 10, 3, 82)},
                 20, 0, 5);
    side.AddLoft(
        {SectionY(-30, 4, 2, 19, 3, 82), SectionY(16, 4, 2, 20, 3, 82), SectionY(22, 0.5f, 0.5f, 19)}, 10, 2);
    // The twin cannons that pour fire straight ahead.
    side.AddTube({23, 0, 24}, {23, 34, 24}, 8, 7, 20, 3);
    side.AddTube({23, 30, 24}, {23, 58, 24}, 3.6f, 3.2f, 14, 1, 3);
    side.AddTube({23, 56, 24}, {23, 62, 24}, 4.5f, 4.5f, 14, 3);
    AddDome(side, {40, -80, 26}, 9, 6, 3);
    side.AddTube({38, -78, 29}, {38, -50, 29}, 1.6f, 1.6f, 8, 3);
    side.AddTube({42, -78, 29}, {42, -50, 29}, 1.6f, 1.6f, 8, 3);
    AddFin(side, 60, -70, -120, -110, -128, 18, 44, 3, 2);
    for (int i = 0; i < 7; ++i)
    {
        const float y = -110 + i * 28.0f;
        side.AddTube({57, y, 8}, {57, y + 5, 8}, 1.3f, 1.3f, 6, 5);
    }
    side.AddTube({120, -100, 0}, {120, -92, 0}, 2, 2, 6, 5);
    mesh.AddMirrored(side);
    return m;
}

Model GunTurretModel(float recoil)
{
    Model m;
    m.materials = {Hull({0.55f, 0.5f, 0.44f}, 6, 61), Metal({0.22f, 0.22f, 0.24f}), Glow({1.0f, 0.2f, 0.1f}),
                   Hull({0.35f, 0.33f, 0.3f}, 5, 62)};
    Mesh& mesh = m.mesh;
    LoftSection a, b;
    a.centre = {0, 0, -4};
    b.centre = {0, 0, 4};
    a.u = b.u = {1, 0, 0};
    a.v = b.v = {0, 1, 0};
    a.a = a.b = 28;
    b.a = b.b = 26;
    mesh.AddLoft({a, b}, 40, 3);
    AddDome(mesh, {0, -2, 4}, 21, 14, 0);
    mesh.AddLoft({SectionY(-20, 9, 6, 12, 3), SectionY(-4, 10, 7, 13, 3), SectionY(8, 7, 5, 11, 3),
                  SectionY(12, 1, 1, 9)},
                 16, 0);
    const float y0 = 6 - recoil, y1 = 58 - recoil;
    mesh.AddTube({0, y0, 12}, {0, y1 - 6, 12}, 3.4f, 3.0f, 16, 1);
    mesh.AddTube({0, y1 - 7, 12}, {0, y1, 12}, 4.2f, 4.2f, 16, 1, 1);
    mesh.AddTube({0, 14, 19.5f}, {0, 18, 19.5f}, 2.2f, 2.2f, 10, 2);
    return m;
}

Model RockModel(int shape)
{
    Model m;
    Material rock;
    rock.colour = {0.68f, 0.65f, 0.62f};
    rock.specular = 0.08f;
    rock.shininess = 8;
    rock.bump = 0.9f;
    rock.bumpScale = 0.16f;
    rock.seed = 70u + static_cast<std::uint32_t>(shape);
    m.materials = {rock};
    const std::uint32_t seed = 700u + 17u * static_cast<std::uint32_t>(shape);
    const Vec3 stretch = shape == 0   ? Vec3(1.0f, 0.85f, 0.9f)
                         : shape == 1 ? Vec3(0.8f, 1.0f, 0.75f)
                                      : Vec3(1.0f, 0.95f, 0.7f);
    ArtRandom random(seed);
    std::vector<Vec3> craters;
    for (int i = 0; i < 5; ++i)
    {
        craters.push_back(Normalise({random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)}));
    }
    m.mesh.AddSphere({0, 0, 0}, 40, 80, 0,
                     [&](const Vec3& d)
                     {
                         float r = 1.0f + 0.28f * Fbm3(d.x * 1.3f + 3, d.y * 1.3f, d.z * 1.3f, 4, seed);
                         for (size_t i = 0; i < craters.size(); ++i)
                         {
                             const float c = Dot(d, craters[i]);
                             const float w = 0.93f + 0.02f * i;
                             if (c > w)
                             {
                                 const float t = (c - w) / (1 - w);
                                 r -= 0.12f * std::sin(t * 3.14159265f * 0.5f) * (1.0f - 0.4f * t);
                             }
                         }
                         const Vec3 s(d.x * stretch.x, d.y * stretch.y, d.z * stretch.z);
                         return std::min(30.5f, 26.0f * r * Length(s));
                     });
    return m;
}

Model ShrapnelModel(int kind)
{
    Model m;
    m.materials = {Metal({0.55f, 0.55f, 0.58f}), Hull({0.6f, 0.2f, 0.12f}, 3, 81), Glow({1.0f, 0.5f, 0.15f})};
    Mesh& mesh = m.mesh;
    if (kind == 0)
    {
        // A buckled hull plate.
        mesh.AddLoft({SectionX(-8, 5, -4, 1.0f, 0, 6), SectionX(0, 6, -5, 1.0f, 2, 6),
                      SectionX(7, 3, -6, 1.0f, -1, 6)},
                     8, 1, 0);
    }
    else if (kind == 1)
    {
        // A broken strut with a glowing torn end.
        mesh.AddLoft({SectionY(-9, 2.2f, 2.2f, 0, 6), SectionY(9, 2.2f, 2.2f, 0, 6)}, 12, 0, 2);
        mesh.AddLoft({SectionX(-3, 2, -9, 0.8f, 0, 6), SectionX(3, 2, -7, 0.8f, 0, 6)}, 8, 0);
    }
    else
    {
        ArtRandom random(90);
        std::vector<float> bumps;
        for (int i = 0; i < 8; ++i)
        {
            bumps.push_back(random.Range(0.6f, 1.25f));
        }
        mesh.AddSphere(
            {0, 0, 0}, 6, 8, 0,
            [&](const Vec3& d)
            {
                const int k =
                    static_cast<int>((std::atan2(d.y, d.x) + 3.14159265f) / (2 * 3.14159265f) * 8) % 8;
                return 9.0f * bumps[k] * (0.35f + 0.65f * std::sqrt(d.x * d.x + d.y * d.y));
            });
    }
    return m;
}
