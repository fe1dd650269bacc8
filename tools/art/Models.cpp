// The 3-D models of the game's craft, turret, rocks and debris, each with its paint.
#include "tools/art/Models.h"

#include "tools/art/Noise.h"

#include <algorithm>
#include <cmath>

namespace
{
// Builds painted plating: panel is the plate size that the renderer's PlateShade uses whenever it
// is above zero, and seed picks each plate's slight shade. The specular 0.45, shininess 28 and
// reflect 0.12 give a dull sheen with a faint sky reflection.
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

// Sets no panel size, bump or seed, so those stay at Material's defaults. Its reflect of 0.3 mixes
// more of the renderer's sky band into the colour than Hull does.
Material Metal(Vec3 colour)
{
    Material m;
    m.colour = colour;
    m.specular = 0.8f;
    m.shininess = 40;
    m.reflect = 0.3f;
    return m;
}

// A specular above 1 with shininess 70 gives a small, very bright highlight. Reflect 0.55 means
// the renderer's Mix(c, env + c * 0.4, reflect) takes more than half its result from the sky
// mirror, which gives canopies their dark glassy look.
Material Glass(Vec3 colour)
{
    Material m;
    m.colour = colour;
    m.specular = 1.3f;
    m.shininess = 70;
    m.reflect = 0.55f;
    return m;
}

// With a black base colour and no specular, the diffuse and highlight terms add nothing. The pixel
// is then the emissive colour plus the renderer's blue rim term, so these parts look lit from
// within however they face.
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
    // Both sections are centred on the middle of their chord in y, with the root at height z0 and
    // the tip at z1.
    LoftSection root, tip;
    root.centre = {x, (rootLead + rootTrail) * 0.5f, z0};
    tip.centre = {x, (tipLead + tipTrail) * 0.5f, z1};
    // Setting u along y makes a span the chord, and setting v along x makes b the sideways
    // thickness. The fin therefore stands in the y-z plane at the given x.
    root.u = tip.u = {0, 1, 0};
    root.v = tip.v = {1, 0, 0};
    // The caller passes lead greater than trail, so a is half the chord: a root from -28 to -44
    // gives a = 8. The tip is held to at least 0.3, so a tip chord of zero still yields a section
    // with area.
    root.a = (rootLead - rootTrail) * 0.5f;
    tip.a = std::max(0.3f, (tipLead - tipTrail) * 0.5f);
    root.b = thickness;
    tip.b = thickness * 0.6f;
    root.exponent = tip.exponent = 2.4f;
    mesh.AddLoft({root, tip}, 16, material);
}

// The dome is lofted upward from a quarter-circle profile: r = radius * sqrt(1 - t*t) while z
// rises by height * t. At t = 0.5 the ring is 0.866 of the base radius.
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
        // At t = 1 the radius would reach zero, so it is held at 0.05. The top is then a tiny ring
        // that the loft's cap closes, rather than a point.
        sec.a = sec.b = std::max(0.05f, r);
        s.push_back(sec);
    }
    mesh.AddLoft(s, 24, material);
}
} // namespace

// Variant 0 is painted blue and any other value red. Triangles pick their material by position in
// this list: 0 light hull, 1 paint, 2 dark metal, 3 canopy glass, 4 glow, 5 lighter metal.
Model PlayerShipModel(int variant)
{
    Model m;
    const Vec3 paint = variant == 0 ? Vec3(0.12f, 0.32f, 0.85f) : Vec3(0.82f, 0.14f, 0.1f);
    m.materials = {Hull({0.8f, 0.82f, 0.86f}, 6, 11), Hull(paint, 7, 12),        Metal({0.24f, 0.26f, 0.3f}),
                   Glass({0.04f, 0.1f, 0.22f}),       Glow({0.45f, 0.8f, 1.0f}), Metal({0.45f, 0.47f, 0.5f})};
    Mesh& mesh = m.mesh;
    // The fuselage runs from the tail at y = -44 to the nose at y = 47. Exponent 2.6 flattens the
    // sides, and the last two sections fall back to round.
    mesh.AddLoft({SectionY(-44, 6, 4, 0, 2.6f), SectionY(-36, 9, 6, 1, 2.6f), SectionY(-20, 11, 8, 2, 2.6f),
                  SectionY(0, 11, 8, 2, 2.6f), SectionY(16, 8, 6.5f, 1.5f, 2.6f),
                  SectionY(30, 5, 4.5f, 1, 2.6f), SectionY(40, 2.5f, 2.5f, 0.5f),
                  SectionY(47, 0.4f, 0.5f, 0.3f)},
                 28, 0);
    // A painted spine along the top.
    mesh.AddLoft({SectionY(-40, 2.5f, 1.5f, 7.5f, 3), SectionY(-10, 3.5f, 2, 9.2f, 3),
                  SectionY(2, 2.5f, 1.5f, 9.5f, 3), SectionY(6, 0.3f, 0.3f, 9.5f)},
                 12, 1);
    // The glass canopy starts at y = 2, inside the spine's tapering end, so there is no gap
    // between them.
    mesh.AddLoft({SectionY(2, 0.5f, 0.5f, 9.5f), SectionY(6, 4, 3, 10), SectionY(16, 4, 3, 9),
                  SectionY(24, 2.5f, 2, 7.5f), SectionY(28, 0.4f, 0.4f, 6.5f)},
                 20, 3);
    // Only the +x half of the paired parts is built here. AddMirrored later appends it with its
    // reflection, so the parts added straight to mesh appear once and these appear twice.
    Mesh side;
    // The wing is lofted across stations from x = 7 to 41. At x = 7 the chord runs from y = 12
    // back to -30 with half thickness 2.8, and it thins to 0.8 at the tip.
    side.AddLoft({SectionX(7, 12, -30, 2.8f), SectionX(22, -4, -32, 2.0f), SectionX(38, -22, -34, 1.2f),
                  SectionX(41, -24, -33, 0.8f)},
                 16, 1);
    // The last argument of SectionY puts this nacelle's axis at x = 20 instead of on the centre
    // line.
    side.AddLoft({SectionY(-50, 4.2f, 4.2f, 0.5f, 2, 20), SectionY(-44, 5.4f, 5.4f, 0.8f, 2, 20),
                  SectionY(-24, 5.4f, 5.4f, 1, 2, 20), SectionY(-10, 3.8f, 3.8f, 1, 2, 20),
                  SectionY(-2, 1.0f, 1.0f, 0.8f, 2, 20)},
                 20, 2);
    side.AddLoft({SectionY(-42, 2.2f, 1.2f, 5.8f, 3, 20), SectionY(-20, 2.2f, 1.2f, 5.8f, 3, 20),
                  SectionY(-12, 0.4f, 0.4f, 4.6f, 3, 20)},
                 10, 1);
    // The engine nozzle sits behind the nacelle, with the glow material as its cap material so the
    // exhaust opening reads as lit.
    side.AddTube({20, -52, 0.5f}, {20, -48, 0.5f}, 4.2f, 5.0f, 20, 2, 4);
    side.AddTube({14.5f, -40, 2.5f}, {14.5f, -26, 3.5f}, 1.0f, 1.0f, 8, 4);
    AddFin(side, 20, -28, -44, -38, -46, 5, 17, 1.2f, 1);
    side.AddTube({9, 6, 1}, {9, 30, 1}, 3, 2.6f, 12, 2);
    // This is a lighter-metal gun barrel in front of the darker pod from the line above,
    // overlapping it by two units.
    side.AddTube({9, 28, 1}, {9, 48, 1}, 1.4f, 1.4f, 10, 5, 2);
    side.AddTube({40, -36, 0}, {40, -10, 0}, 1.8f, 1.2f, 10, 2);
    // The radius tapering from 1.2 to 0.2 turns the glowing tip into a point at the front of the
    // wingtip pod.
    side.AddTube({40, -12, 0}, {40, -8, 0}, 1.2f, 0.2f, 10, 4);
    mesh.AddMirrored(side);
    return m;
}

// The mini flag changes only the colours. The geometry is the same, as the later note says.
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
    // The canopy in glass (material 3) begins with a tiny section at y = -2 so that it rises out
    // of the fuselage.
    body.AddLoft({SectionY(-2, 0.4f, 0.4f, 6.5f), SectionY(4, 3.5f, 2.6f, 7.5f),
                  SectionY(14, 3.3f, 2.4f, 6.5f), SectionY(20, 1.5f, 1.2f, 5.5f),
                  SectionY(22, 0.3f, 0.3f, 5)},
                 16, 3);
    // The glow cap on the tail tube marks the exhaust.
    body.AddTube({0, -43, 0.5f}, {0, -37, 0.5f}, 4.5f, 5.5f, 16, 2, 4);
    // Painted spine behind the canopy and a dark nose cone.
    body.AddLoft(
        {SectionY(-34, 2, 1.2f, 6.2f, 3), SectionY(-6, 2.6f, 1.4f, 7.6f, 3), SectionY(-2, 0.4f, 0.4f, 7.4f)},
        10, 1);
    body.AddLoft({SectionY(27, 3.7f, 3.7f, 0.5f, 2.8f), SectionY(34, 2.0f, 2.2f, 0.2f, 2.8f),
                  SectionY(39, 0.4f, 0.5f, 0)},
                 16, 2);
    Mesh side;
    // Three wing stations, from x = 6 to 34, sweep the trailing edge back from -28 to -34.
    side.AddLoft({SectionX(6, 8, -28, 2.2f), SectionX(20, -10, -30, 1.6f), SectionX(34, -26, -34, 1.0f)}, 14,
                 1);
    AddFin(side, 34, -26, -34, -30, -35, 0, 8, 0.8f, 1);
    // This is a small forward surface at height 1 whose chord runs from y = 26 to 16. It uses hull
    // material 0 rather than paint.
    side.AddLoft({SectionX(5, 26, 16, 1.2f, 1), SectionX(15, 20, 16, 0.6f, 1)}, 10, 0);
    side.AddTube({9, -26, 0}, {9, 8, 0.5f}, 3.4f, 2.4f, 12, 2);
    side.AddTube({5, 18, 0}, {5, 36, 0}, 1.0f, 1.0f, 8, 2);
    side.AddTube({14, -30, 3.5f}, {14, -22, 3.5f}, 0.8f, 0.8f, 6, 4);
    body.AddMirrored(side);
    // The mini-interceptor shares the design and size; the game draws it smaller.
    m.mesh.Append(body);
    return m;
}

// There are seven materials: index 5 is a redder glow used by the launchers and the wingtip light,
// and index 6 is the red hull used for the warning bands.
Model BomberModel()
{
    Model m;
    m.materials = {Hull({0.36f, 0.4f, 0.35f}, 8, 31), Hull({0.47f, 0.43f, 0.3f}, 9, 32),
                   Metal({0.2f, 0.2f, 0.22f}),        Glass({0.3f, 0.2f, 0.05f}),
                   Glow({1.0f, 0.55f, 0.2f}),         Glow({1.0f, 0.3f, 0.1f}),
                   Hull({0.62f, 0.14f, 0.1f}, 6, 33)};
    Mesh& mesh = m.mesh;
    // Exponent 3 gives the bomber a boxier fuselage than the fighters, with 32 segments around it.
    mesh.AddLoft({SectionY(-58, 16, 7, 0, 3), SectionY(-40, 24, 11, 1, 3), SectionY(-5, 26, 13, 2, 3),
                  SectionY(25, 20, 11, 2, 3), SectionY(45, 12, 8, 1, 3), SectionY(58, 4, 4, 0, 3),
                  SectionY(62, 1, 1, 0)},
                 32, 0);
    // Dorsal spine with a red warning band across it.
    mesh.AddLoft({SectionY(-46, 6, 2.5f, 11, 4), SectionY(-8, 8, 3.5f, 14, 4), SectionY(20, 6, 3, 12.5f, 4),
                  SectionY(28, 0.5f, 0.5f, 11)},
                 14, 1);
    // The band's half width and height are a little larger than those of the spine sections on
    // either side, so the short red loft wraps over the spine surface.
    mesh.AddLoft({SectionY(-22, 8.2f, 3.7f, 14, 4), SectionY(-16, 8.4f, 3.8f, 14.2f, 4)}, 14, 6);
    mesh.AddLoft({SectionY(32, 0.5f, 0.5f, 9.5f), SectionY(38, 6.5f, 4, 9.5f), SectionY(48, 5, 3, 7.5f),
                  SectionY(54, 0.5f, 0.5f, 5.5f)},
                 16, 3);
    // A metal dome on the spine, with the two tubes that follow as twin barrels pointing forward
    // (+y) from it.
    AddDome(mesh, {0, 4, 15}, 6, 5, 2);
    mesh.AddTube({-2.5f, 6, 18}, {-2.5f, 22, 18}, 1.1f, 1.1f, 8, 2);
    mesh.AddTube({2.5f, 6, 18}, {2.5f, 22, 18}, 1.1f, 1.1f, 8, 2);
    Mesh side;
    // The wing runs from x = 18 to 66, and its chord narrows from 74 units at the root to 14 at
    // the tip.
    side.AddLoft({SectionX(18, 30, -44, 6), SectionX(46, 0, -44, 4.5f), SectionX(64, -24, -42, 2.5f),
                  SectionX(66, -26, -40, 1.4f)},
                 18, 1);
    // Red wingtip bands.
    side.AddLoft({SectionX(56, -12, -43, 3.3f), SectionX(60, -17, -42.5f, 2.8f)}, 18, 6);
    // Engines at the trailing edge, their fronts buried in the wing.
    for (float x : {26.0f, 44.0f})
    {
        // Each pass adds one nacelle at the loop's x, with its nozzle glowing through the cap
        // material and a glow strip along its top at z = 7.3.
        side.AddLoft({SectionY(-58, 5, 5, 1, 2, x), SectionY(-52, 6.5f, 6.5f, 1, 2, x),
                      SectionY(-30, 6.5f, 6.5f, 1, 2, x), SectionY(-16, 4, 4, 1, 2, x)},
                     18, 2);
        side.AddTube({x, -62, 1}, {x, -57, 1}, 4.5f, 5.5f, 18, 2, 4);
        side.AddTube({x, -52, 7.3f}, {x, -40, 7.3f}, 1.0f, 1.0f, 6, 4);
    }
    // Launchers for the homing plasma on the wing roots, glowing.
    side.AddTube({34, 8, 2}, {34, 18, 2}, 3.2f, 2.4f, 12, 2, 5);
    // This fin stands close to the centre line at x = 14, so after mirroring it forms twin tail
    // fins.
    AddFin(side, 14, -40, -58, -54, -62, 10, 26, 1.5f, 1);
    side.AddTube({65, -36, 0}, {65, -32, 0}, 1.2f, 1.2f, 6, 5);
    // Mirroring gives two launchers, four engines and two fins.
    mesh.AddMirrored(side);
    return m;
}

namespace
{
// A gun turret for the big ships: an armoured dome with twin barrels pointing forward (+y).
void AddShipTurret(Mesh& mesh, const Vec3& at, float size, int armour, int barrel)
{
    // The dome is as tall as 0.7 of its radius. The boxy housing (exponent 4) then spans 0.9 *
    // size behind and in front of the centre.
    AddDome(mesh, at, size, size * 0.7f, armour);
    mesh.AddLoft({SectionY(at.y - size * 0.9f, size * 0.75f, size * 0.35f, at.z + size * 0.35f, 4, at.x),
                  SectionY(at.y + size * 0.6f, size * 0.75f, size * 0.35f, at.z + size * 0.35f, 4, at.x),
                  SectionY(at.y + size * 0.9f, size * 0.45f, size * 0.25f, at.z + size * 0.3f, 4, at.x)},
                 16, armour);
    // The barrels sit 0.32 * size to either side and run from 0.5 * size to 2.6 * size ahead. For
    // size 11 they are 3.52 off centre and reach 28.6 units forward.
    for (float side : {-0.32f, 0.32f})
    {
        mesh.AddTube({at.x + side * size, at.y + size * 0.5f, at.z + size * 0.4f},
                     {at.x + side * size, at.y + size * 2.6f, at.z + size * 0.4f}, size * 0.16f, size * 0.13f,
                     10, barrel);
    }
}

// A row of small lit windows or running lights along y.
void AddLights(Mesh& mesh, float x, float y0, float y1, int count, float z, float r, int material)
{
    // The lights are spread evenly from y0 to y1 inclusive: 6 lights from -100 to -24 sit 15.2
    // apart. The max(1, ...) keeps a single light from dividing by zero and puts it at y0.
    for (int i = 0; i < count; ++i)
    {
        const float y = y0 + (y1 - y0) * i / std::max(1, count - 1);
        // Each light is a short tube 2.5 radii long, starting at its spot and running forward.
        mesh.AddTube({x, y, z}, {x, y + r * 2.5f, z}, r, r, 6, material);
    }
}
} // namespace

// The hull is built into a local mesh at full size and then scaled into the model, so every part,
// mirrored ones included, shrinks together.
Model DestroyerModel()
{
    Model m;
    m.materials = {Hull({0.58f, 0.62f, 0.68f}, 9, 41), Hull({0.34f, 0.37f, 0.43f}, 11, 42),
                   Hull({0.66f, 0.15f, 0.1f}, 8, 43),  Metal({0.2f, 0.21f, 0.24f}),
                   Glow({0.35f, 0.85f, 1.0f}),         Glow({1.0f, 0.85f, 0.45f}),
                   Glass({0.05f, 0.14f, 0.24f})};
    Mesh mesh;
    // Lower hull: a long wedge, flat-sided, widest at the stern quarter.
    mesh.AddLoft({SectionY(-124, 38, 12, 0, 5), SectionY(-96, 48, 15, 1, 5), SectionY(-30, 50, 16, 2, 5),
                  SectionY(30, 40, 14, 2, 5), SectionY(80, 24, 10, 1, 4), SectionY(116, 8, 6, 0, 3),
                  SectionY(130, 1.5f, 2, 0)},
                 44, 0);
    // Upper deck.
    mesh.AddLoft({SectionY(-116, 28, 8, 12, 5), SectionY(-40, 32, 9, 15, 5), SectionY(40, 22, 8, 14, 5),
                  SectionY(92, 8, 5, 10, 4), SectionY(100, 2, 2, 9)},
                 32, 1);
    // Red flashes along the bow.
    mesh.AddLoft(
        {SectionY(20, 2, 1, 22, 4, 30), SectionY(70, 2, 1, 14, 4, 18), SectionY(98, 0.5f, 0.5f, 8, 4, 8)}, 8,
        2);
    // This is the port twin of the flash above, built directly at negative x instead of through
    // the mirrored side mesh.
    mesh.AddLoft(
        {SectionY(20, 2, 1, 22, 4, -30), SectionY(70, 2, 1, 14, 4, -18), SectionY(98, 0.5f, 0.5f, 8, 4, -8)},
        8, 2);
    // Bridge tower.
    mesh.AddLoft({SectionY(-92, 16, 8, 26, 5), SectionY(-50, 16, 9, 28, 5), SectionY(-36, 11, 7, 28, 5),
                  SectionY(-30, 2, 2, 26)},
                 24, 1);
    // The bridge window in glass (material 6) wraps the front of the tower at z about 34.
    mesh.AddLoft({SectionY(-40, 0.5f, 0.5f, 34), SectionY(-37, 10, 2.5f, 34, 3),
                  SectionY(-33, 8, 2.2f, 33.5f, 3), SectionY(-31, 0.5f, 0.5f, 33)},
                 14, 6);
    // A thin mast leans back from y = -76 to -72 while rising from z = 36 to 46.
    mesh.AddTube({0, -76, 36}, {0, -72, 46}, 1.2f, 0.8f, 6, 3);
    AddShipTurret(mesh, {0, 52, 19}, 11, 1, 3);
    AddShipTurret(mesh, {0, 14, 21}, 12, 1, 3);
    // Stern engines and their exhaust cores.
    for (float x : {-30.0f, -10.0f, 10.0f, 30.0f})
    {
        // Four stern engines have glow caps, and behind each one a narrower glowing tube reaches
        // back to y = -138 as its exhaust core.
        mesh.AddTube({x, -134, 4}, {x, -116, 4}, 8, 9.5f, 20, 3, 4);
        mesh.AddTube({x, -138, 4}, {x, -132, 4}, 6, 6, 16, 4);
    }
    Mesh side;
    // Sponsons carrying the outboard engines and side batteries.
    side.AddLoft({SectionX(40, -20, -100, 6, 2, 4), SectionX(66, -50, -104, 5, 2, 4),
                  SectionX(74, -66, -104, 3.5f, 2, 4)},
                 20, 1);
    // The outboard hull sits at x = 66, under the far end of the sponson.
    side.AddLoft({SectionY(-112, 9, 8, 4, 3, 66), SectionY(-60, 10, 9, 5, 3, 66),
                  SectionY(-36, 7, 6, 5, 3, 66), SectionY(-28, 1.5f, 1.5f, 4, 3, 66)},
                 20, 0);
    side.AddTube({66, -118, 4}, {66, -108, 4}, 6.5f, 7.5f, 18, 3, 4);
    side.AddTube({66, -122, 4}, {66, -116, 4}, 4.8f, 4.8f, 14, 4);
    AddShipTurret(side, {34, -12, 16}, 8, 1, 3);
    AddShipTurret(side, {30, 40, 15}, 6.5f, 1, 3);
    AddFin(side, 66, -70, -106, -96, -112, 12, 34, 2.2f, 2);
    // Two rows of warm lights (material 5) run along the sponson and the deck edge.
    AddLights(side, 44, -100, -24, 6, 16.5f, 1.1f, 5);
    AddLights(side, 30.5f, -100, -60, 3, 16, 1.0f, 5);
    side.AddTube({74, -90, 4}, {74, -84, 4}, 1.6f, 1.6f, 6, 5);
    mesh.AddMirrored(side);
    // Built at 268 units long; drawn at 250 so that a level frame fits a 256-pixel texture.
    Mat3 scale;
    // A uniform factor of 250/268, about 0.933, is set on the diagonal of an otherwise default
    // matrix and applied through Append's rotation argument.
    scale.m[0][0] = scale.m[1][1] = scale.m[2][2] = 250.0f / 268.0f;
    m.mesh.Append(mesh, scale);
    // The normals are renormalised after the scale so that each one is unit length again.
    for (Vec3& n : m.mesh.normals)
    {
        n = Normalise(n);
    }
    return m;
}

// The dreadnought has the same seven material roles as the destroyer, but its glow 4 is pinkish
// and its glass is dark red.
Model DreadnoughtModel()
{
    Model m;
    m.materials = {Hull({0.44f, 0.44f, 0.48f}, 11, 51), Hull({0.24f, 0.24f, 0.28f}, 13, 52),
                   Hull({0.6f, 0.1f, 0.12f}, 10, 53),   Metal({0.16f, 0.16f, 0.18f}),
                   Glow({1.0f, 0.45f, 0.8f}),           Glow({1.0f, 0.7f, 0.3f}),
                   Glass({0.25f, 0.05f, 0.05f})};
    Mesh& mesh = m.mesh;
    // Central hull.
    mesh.AddLoft({SectionY(-140, 34, 16, 0, 5), SectionY(-100, 44, 20, 2, 5), SectionY(-20, 46, 22, 4, 5),
                  SectionY(60, 36, 18, 3, 5), SectionY(118, 16, 10, 1, 4), SectionY(142, 4, 4, 0, 3),
                  SectionY(148, 1, 1, 0)},
                 44, 0);
    // The upper deck ends at y = 108, well short of the hull's nose at 148.
    mesh.AddLoft({SectionY(-128, 24, 9, 18, 5), SectionY(-40, 28, 10, 22, 5), SectionY(40, 20, 9, 20, 5),
                  SectionY(100, 8, 5, 12, 4), SectionY(108, 2, 2, 11)},
                 32, 1);
    // Command tower with a red-lit bridge.
    mesh.AddLoft({SectionY(-104, 14, 10, 34, 5), SectionY(-64, 14, 11, 38, 5), SectionY(-50, 10, 8, 38, 5),
                  SectionY(-44, 2, 2, 36)},
                 20, 1);
    // The bridge glass sits at the front of the command tower, around y = -51.
    mesh.AddLoft({SectionY(-54, 0.5f, 0.5f, 46), SectionY(-51, 9, 2.4f, 46, 3),
                  SectionY(-47, 7, 2.2f, 45.5f, 3), SectionY(-45, 0.5f, 0.5f, 45)},
                 14, 6);
    // A red stripe (material 2) runs down the top of the bow, from z = 25 at y = 70 to z = 7 at y
    // = 136.
    mesh.AddLoft({SectionY(70, 4, 1.5f, 25, 4), SectionY(120, 3, 1.5f, 13, 4), SectionY(136, 0.5f, 0.5f, 7)},
                 10, 2);
    AddShipTurret(mesh, {0, 84, 16}, 10, 1, 3);
    AddShipTurret(mesh, {0, -8, 30}, 12, 1, 3);
    // Six stern engines sit 20 apart, each with a glowing cap and a glowing exhaust core behind
    // it.
    for (float x : {-50.0f, -30.0f, -10.0f, 10.0f, 30.0f, 50.0f})
    {
        mesh.AddTube({x, -154, 4}, {x, -134, 4}, 8.5f, 10, 20, 3, 4);
        mesh.AddTube({x, -158, 4}, {x, -152, 4}, 6.5f, 6.5f, 16, 4);
    }
    Mesh side;
    // Armoured wing decks joining the outboard hulls.
    side.AddLoft(
        {SectionX(36, 50, -120, 8, 2, 5), SectionX(70, 30, -124, 7, 2, 5), SectionX(96, 10, -124, 6, 2, 5)},
        20, 1);
    // Outboard hulls; their bows are the launch bays, lit from inside.
    side.AddLoft({SectionY(-132, 16, 12, 6, 4, 92), SectionY(-100, 20, 14, 8, 4, 92),
                  SectionY(10, 20, 14, 8, 4, 92), SectionY(34, 16, 12, 7, 4, 92),
                  SectionY(38, 14, 10, 7, 4, 92)},
                 24, 0, 5);
    // A red stripe runs along the top of each outboard hull at x = 92.
    side.AddLoft(
        {SectionY(-120, 8, 3, 21, 4, 92), SectionY(0, 8, 3, 22, 4, 92), SectionY(10, 2, 1, 21, 4, 92)}, 12,
        2);
    side.AddTube({92, -142, 7}, {92, -128, 7}, 9, 10.5f, 18, 3, 4);
    side.AddTube({92, -146, 7}, {92, -140, 7}, 7, 7, 14, 4);
    // The twin cannons that pour fire straight ahead.
    side.AddLoft(
        {SectionY(-6, 10, 7, 22, 4, 23), SectionY(26, 9, 6, 22, 4, 23), SectionY(32, 5, 4, 22, 4, 23)}, 16,
        1);
    // The cannon barrel leaves the housing at y = 28. The wider tube that follows overlaps its
    // last two units as a muzzle.
    side.AddTube({23, 28, 23}, {23, 56, 23}, 3.6f, 3.2f, 14, 3);
    side.AddTube({23, 54, 23}, {23, 62, 23}, 4.6f, 4.6f, 14, 3);
    AddShipTurret(side, {56, -70, 14}, 9, 1, 3);
    AddShipTurret(side, {92, -40, 24}, 7, 1, 3);
    // The fin stands at x = 112, on the outer flank of the outboard hull.
    AddFin(side, 112, -96, -128, -120, -134, 6, 30, 2.5f, 2);
    AddLights(side, 112.5f, -100, 20, 7, 8, 1.3f, 5);
    AddLights(side, 46.5f, -110, 40, 7, 6, 1.2f, 5);
    mesh.AddMirrored(side);
    return m;
}

// Recoil moves only the barrels and muzzles toward -y. The base, dome, mantlet and lights stay
// fixed.
Model GunTurretModel(float recoil)
{
    Model m;
    m.materials = {Hull({0.6f, 0.52f, 0.4f}, 6, 61), Metal({0.24f, 0.24f, 0.27f}), Glow({1.0f, 0.25f, 0.1f}),
                   Hull({0.36f, 0.34f, 0.32f}, 5, 62)};
    Mesh& mesh = m.mesh;
    // The base is a low round drum of radius 28 at z = -4, narrowing to 26 at z = 5, in dark hull
    // (material 3).
    LoftSection a, b;
    a.centre = {0, 0, -4};
    b.centre = {0, 0, 5};
    a.u = b.u = {1, 0, 0};
    a.v = b.v = {0, 1, 0};
    a.a = a.b = 28;
    b.a = b.b = 26;
    mesh.AddLoft({a, b}, 40, 3);
    // Twelve small metal bolts are set 30 degrees apart (t = i * pi / 6) on a circle of radius
    // 23.5 around the drum top.
    for (int i = 0; i < 12; ++i)
    {
        const float t = i * 3.14159265f / 6;
        AddDome(mesh, {23.5f * std::cos(t), 23.5f * std::sin(t), 5}, 1.6f, 1.2f, 1);
    }
    AddDome(mesh, {0, -3, 5}, 20, 13, 0);
    // Gun mantlet and twin barrels; recoil slides the barrels back into it.
    mesh.AddLoft({SectionY(-10, 11, 6, 13, 4), SectionY(10, 11, 6, 13, 4), SectionY(16, 8, 4.5f, 13, 4)}, 20,
                 3);
    for (float x : {-4.8f, 4.8f})
    {
        // For example, a recoil of 6 makes each barrel run from y = 2 to 46, with its muzzle from
        // 45 to 52.
        const float y0 = 8 - recoil, y1 = 58 - recoil;
        mesh.AddTube({x, y0, 14}, {x, y1 - 6, 14}, 2.6f, 2.3f, 14, 1);
        // The muzzle is wider than the barrel and overlaps it by one unit. The cap material is the
        // barrel metal.
        mesh.AddTube({x, y1 - 7, 14}, {x, y1, 14}, 3.3f, 3.3f, 14, 1, 1);
    }
    // Two small glow lights sit on either side of the dome.
    mesh.AddTube({-12, -2, 15}, {-12, 2, 15}, 1.8f, 1.8f, 8, 2);
    mesh.AddTube({12, -2, 15}, {12, 2, 15}, 1.8f, 1.8f, 8, 2);
    return m;
}

// Shapes 0 and 1 get their own stretch, and any other value gets the third. The shape also offsets
// both the material seed and the geometry seed, so each shape has its own outline and texture.
Model RockModel(int shape)
{
    Model m;
    Material rock;
    rock.colour = {0.7f, 0.66f, 0.62f};
    rock.specular = 0.1f;
    rock.shininess = 10;
    rock.bump = 1.3f;
    rock.bumpScale = 0.22f;
    rock.seed = 70u + static_cast<std::uint32_t>(shape);
    m.materials = {rock};
    const std::uint32_t seed = 700u + 17u * static_cast<std::uint32_t>(shape);
    const Vec3 stretch = shape == 0   ? Vec3(1.0f, 0.85f, 0.9f)
                         : shape == 1 ? Vec3(0.8f, 1.0f, 0.75f)
                                      : Vec3(1.0f, 0.95f, 0.7f);
    // The cut directions come from a fixed seed, so the same shape gives the same rock on every
    // run.
    ArtRandom random(seed);
    std::vector<Vec3> cuts;
    for (int i = 0; i < 7; ++i)
    {
        cuts.push_back(Normalise({random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)}));
    }
    auto radius = [&](const Vec3& d)
    {
        // The base radius of 1 is disturbed by broad noise (weight 0.26) and fine noise at about
        // four times the frequency (weight 0.07). Fbm3 lies roughly in [-1, 1].
        float r = 1.0f + 0.26f * Fbm3(d.x * 1.3f + 3, d.y * 1.3f, d.z * 1.3f, 3, seed) +
                  0.07f * Fbm3(d.x * 5.0f, d.y * 5.0f, d.z * 5.0f + 11, 3, seed + 5);
        // Flat facets where pieces have split off, and a few craters.
        for (size_t i = 0; i < cuts.size(); ++i)
        {
            // c is the cosine between the sample direction and the cut direction.
            const float c = Dot(d, cuts[i]);
            // The odd cuts (1, 3 and 5) act as planes at distance 0.86 along their direction:
            // keeping r * c at or below 0.86 flattens the surface there. Holding c at 0.3 at least
            // caps the limit at about 2.87, so directions facing away stay unclipped.
            if (i % 2 == 1)
            {
                r = std::min(r, 0.86f / std::max(0.3f, c));
                continue;
            }
            // The even cuts are craters that open wherever c passes w. For i = 0, w = 0.9, so the
            // crater spans about 26 degrees around its direction.
            const float w = 0.9f + 0.02f * i;
            if (c > w)
            {
                const float t = (c - w) / (1 - w);
                // t runs from 0 at the rim to 1 at the centre. The dent is deepest partway in,
                // about 0.079 at t = 0.6, and eases to 0.07 at the centre, leaving a slightly
                // raised middle.
                r -= 0.14f * std::sin(t * 3.14159265f * 0.5f) * (1.0f - 0.5f * t);
            }
        }
        // Scaling the direction by the stretch squashes the rock along each axis. For shape 0, a
        // direction along z gives a length of 0.9.
        const Vec3 s(d.x * stretch.x, d.y * stretch.y, d.z * stretch.z);
        // The radius is 26 units times r times the stretch. A direction along x with r = 1.1 on
        // shape 0 gives 28.6, and nothing goes beyond 30.5.
        return std::min(30.5f, 26.0f * r * Length(s));
    };
    // A dense 48 by 96 grid is used so the small craters and facets are resolved.
    m.mesh.AddSphere({0, 0, 0}, 48, 96, 0, radius);
    return m;
}

Model ShrapnelModel(int kind)
{
    Model m;
    m.materials = {Metal({0.55f, 0.55f, 0.58f}), Hull({0.6f, 0.2f, 0.12f}, 3, 81), Glow({1.0f, 0.5f, 0.15f})};
    Mesh& mesh = m.mesh;
    // Kind 0 and kind 1 build fixed shapes, and any other value builds the random chunk.
    if (kind == 0)
    {
        // A torn, buckled hull plate.
        mesh.AddLoft({SectionX(-9, 3, -2, 0.8f, 1, 6), SectionX(-4, 7, -6, 0.8f, 0, 6),
                      SectionX(1, 5, -8, 0.8f, 1.5f, 6), SectionX(6, 8, -4, 0.8f, -0.5f, 6),
                      SectionX(9, 2, -1, 0.8f, 0, 6)},
                     8, 1, 0);
    }
    else if (kind == 1)
    {
        // A broken strut with a glowing torn end.
        mesh.AddLoft({SectionY(-9, 2.2f, 2.2f, 0, 6), SectionY(9, 2.2f, 2.2f, 0, 6)}, 12, 0, 2);
        // A flat plate is lofted across the middle of the strut, like a torn bracket.
        mesh.AddLoft({SectionX(-3, 2, -9, 0.8f, 0, 6), SectionX(3, 2, -7, 0.8f, 0, 6)}, 8, 0);
    }
    else
    {
        // A jagged chunk of machinery.
        ArtRandom random(90);
        // Ten scale factors from 0.55 to 1.2 come from the fixed seed 90, one for each lobe of the
        // chunk.
        std::vector<float> bumps;
        for (int i = 0; i < 10; ++i)
        {
            bumps.push_back(random.Range(0.55f, 1.2f));
        }
        auto radius = [&](const Vec3& d)
        {
            // The azimuth is mapped from [-pi, pi] to [0, 5]. At exactly pi this gives 5, and the
            // % 5 wraps it to sector 0.
            const float a = (std::atan2(d.y, d.x) + 3.14159265f) / (2 * 3.14159265f) * 5;
            // The five sectors, doubled for the upper and lower halves, select one of the ten
            // bumps.
            const int k = static_cast<int>(a) % 5 + (d.z > 0 ? 5 : 0);
            // The radius is 8 times the sector's bump, halved toward the poles. This assumes d is
            // a unit direction, so sqrt(x*x + y*y) runs from 0 at a pole to 1 at the equator.
            return 8.0f * bumps[k] * (0.5f + 0.5f * std::sqrt(d.x * d.x + d.y * d.y));
        };
        // Only 4 rows and 10 columns are used, so each lobe becomes a few large flat facets.
        mesh.AddSphere({0, 0, 0}, 4, 10, 0, radius);
        mesh.AddTube({2, -2, 3}, {4, 7, 4}, 1.0f, 0.8f, 6, 2);
    }
    return m;
}

Model EnergyPodModel(float pulse)
{
    Model m;
    Material core = Glass({0.05f, 0.3f, 0.4f});
    // The core's glow scales from 0.45 at pulse 0 to 1.35 at pulse 1, and the studs from 0.8 to
    // 1.0.
    core.emissive = Vec3(0.15f, 0.55f, 0.65f) * (0.45f + 0.9f * pulse);
    m.materials = {core, Metal({0.6f, 0.62f, 0.66f}), Glow(Vec3(0.6f, 1.0f, 1.0f) * (0.8f + 0.2f * pulse))};
    // The core is a plain sphere of radius 9, since the radius function ignores the direction.
    m.mesh.AddSphere({0, 0, 0}, 16, 32, 0, [](const Vec3&) { return 9.0f; });
    // A ring around the core, closed by letting its last section meet its first.
    std::vector<LoftSection> ring;
    // There are 33 sections (i = 0 to 32) around a circle of radius 13. The section's u points
    // outward, so a = 1.6 is the tube's radial half width and b = 2.2 its height.
    for (int i = 0; i <= 32; ++i)
    {
        const float t = 2 * 3.14159265f * i / 32;
        LoftSection s;
        s.centre = {13 * std::cos(t), 13 * std::sin(t), 0};
        s.u = {std::cos(t), std::sin(t), 0};
        s.v = {0, 0, 1};
        s.a = 1.6f;
        s.b = 2.2f;
        ring.push_back(s);
    }
    m.mesh.AddLoft(ring, 10, 1);
    for (int i = 0; i < 4; ++i)
    {
        // Four studs sit at 45, 135, 225 and 315 degrees, running outward from radius 12 to 14.5
        // across the ring.
        const float t = 3.14159265f * (0.25f + 0.5f * i);
        m.mesh.AddTube({12 * std::cos(t), 12 * std::sin(t), 0}, {14.5f * std::cos(t), 14.5f * std::sin(t), 0},
                       1.4f, 1.4f, 8, 2);
    }
    return m;
}
