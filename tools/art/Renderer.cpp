// A small software renderer: supersampled z-buffered triangles, per-pixel lighting, plating and emissive
// parts.
#include "tools/art/Renderer.h"

#include "tools/art/Noise.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
// Each sample is one subpixel's depth entry. Larger z is nearer, so depth starts at minus
// infinity, and triangle -1 marks a sample no triangle covered. b1 and b2 are the weights of the
// triangle's b and c vertices.
struct Sample
{
    float depth = -std::numeric_limits<float>::infinity();
    int triangle = -1;
    float b1 = 0, b2 = 0;
};

float Fract(float v)
{
    return v - std::floor(v);
}

// Darkened seams between staggered hull plates, each plate a slightly different shade.
float PlateShade(const Material& m, const Vec3& p, const Vec3& n)
{
    // The point is projected onto the axis plane that the normal faces most, so plates are not
    // stretched on steep sides.
    float s, t;
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (az >= ax && az >= ay)
    {
        s = p.x;
        t = p.y;
    }
    else if (ax >= ay)
    {
        s = p.y;
        t = p.z;
    }
    else
    {
        s = p.x;
        t = p.z;
    }
    const float size = m.panelSize;
    // Rows are 1.5 plates tall, and each row is shifted by half a plate, which staggers the seams
    // like brickwork.
    const float row = std::floor(t / (size * 1.5f));
    const float u = s / size + row * 0.5f;
    const float v = t / (size * 1.5f);
    // du and dv are the distances from the point to the nearest seam, in world units.
    const float du = std::min(Fract(u), 1 - Fract(u)) * size;
    const float dv = std::min(Fract(v), 1 - Fract(v)) * size * 1.5f;
    const float edge = std::min(du, dv);
    // Each plate's shade lies between 0.9 and 1.08, chosen by hashing its column and row.
    float shade = 0.9f + 0.18f * HashUnit(static_cast<int>(std::floor(u)), static_cast<int>(row), 0, m.seed);
    if (edge < 0.45f)
    {
        // Within 0.45 units of a seam the shade darkens linearly, down to 0.62 right on the seam.
        shade *= 0.62f + 0.38f * (edge / 0.45f);
    }
    else if (edge < 0.9f)
    {
        shade *= 1.06f; // a faint bright rim beside each seam
    }
    return shade;
}

Vec3 Bumped(const Material& m, const Vec3& p, const Vec3& n)
{
    // The height is fBm noise at frequency bumpScale. Its gradient is estimated by forward
    // differences with step e = 0.5 / k, about 2.27 units for a bumpScale of 0.22.
    const float k = m.bumpScale, e = 0.5f / k;
    auto h = [&](const Vec3& q) { return Fbm3(q.x * k, q.y * k, q.z * k, 4, m.seed); };
    const float h0 = h(p);
    const Vec3 grad((h(p + Vec3(e, 0, 0)) - h0) / e, (h(p + Vec3(0, e, 0)) - h0) / e,
                    (h(p + Vec3(0, 0, e)) - h0) / e);
    // Only the part of the gradient along the surface tilts the normal, and bump scales how far.
    const Vec3 tangential = grad - n * Dot(grad, n);
    return Normalise(n - tangential * m.bump);
}
} // namespace

ArtImage RenderMesh(const Mesh& mesh, const std::vector<Material>& materials, const RenderView& view)
{
    // With supersample ss, each output pixel holds ss by ss samples.
    const int ss = std::max(1, view.supersample);
    const int W = view.width * ss, H = view.height * ss;
    std::vector<Sample> samples(static_cast<size_t>(W) * H);
    std::vector<Vec3> screen(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i)
    {
        const Vec3 p = view.rotation * mesh.positions[i];
        // x and y are scaled about the image centre, with y flipped so that +y points up the
        // picture. The rotated z is kept as depth.
        screen[i] = {(view.width * 0.5f + p.x * view.scale) * ss,
                     (view.height * 0.5f - p.y * view.scale) * ss, p.z};
    }
    for (size_t t = 0; t < mesh.triangles.size(); ++t)
    {
        const Mesh::Triangle& tri = mesh.triangles[t];
        const Vec3 &a = screen[tri.a], &b = screen[tri.b], &c = screen[tri.c];
        // This is twice the signed screen area. Near-zero triangles are edge-on slivers and are
        // skipped, which also avoids dividing by zero below.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::fabs(area) < 1e-8f)
        {
            continue;
        }
        // Faces turned away from the viewer are hidden by the front ones; skip them. The outward side is the
        // one the vertex normals point to (builders do not agree on winding).
        const Vec3& pa = mesh.positions[tri.a];
        const Vec3 g = Cross(mesh.positions[tri.b] - pa, mesh.positions[tri.c] - pa);
        const float outward = Dot(g, mesh.normals[tri.a] + mesh.normals[tri.b] + mesh.normals[tri.c]);
        // g's sign is corrected to point outward, and its view-space z measures how far the face
        // turns toward the viewer. Only faces whose cosine with the view direction is below -0.25
        // are dropped.
        const float facing = (view.rotation * g).z * (outward > 0 ? 1.0f : -1.0f);
        if (facing < -0.25f * Length(g))
        {
            continue; // Faces near the edge-on are kept: they close the silhouette.
        }
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(W - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(H - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        // Dividing by the signed area makes the weights come out right for either winding.
        const float inv = 1.0f / area;
        auto weights = [&](float px, float py, float& w1, float& w2)
        {
            w1 = ((c.x - a.x) * (py - a.y) - (c.y - a.y) * (px - a.x)) * -inv;
            w2 = ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) * inv;
        };
        for (int y = y0; y <= y1; ++y)
        {
            const float py = y + 0.5f;
            // The weights are linear along the row: narrow the row to the span inside the triangle so long,
            // thin triangles do not cost their whole bounding box.
            const float ref = x0 + 0.5f;
            float w1r, w2r;
            weights(ref, py, w1r, w2r);
            // d1 and d2 are how much w1 and w2 change per pixel step in x.
            const float d1 = (c.y - a.y) * inv, d2 = -(b.y - a.y) * inv;
            float lo = ref, hi = x1 + 0.5f;
            bool empty = false;
            for (const auto& [v, slope] :
                 {std::pair<float, float>{1 - w1r - w2r, -d1 - d2}, {w1r, d1}, {w2r, d2}})
            {
                if (slope > 1e-7f)
                {
                    lo = std::max(lo, ref - v / slope);
                }
                else if (slope < -1e-7f)
                {
                    hi = std::min(hi, ref - v / slope);
                }
                else if (v < -1e-4f)
                {
                    empty = true;
                }
            }
            if (empty || lo > hi + 2)
            {
                continue;
            }
            // Two pixels of margin on each side absorb rounding. The exact inside test below makes
            // the final decision.
            const int xs = std::max(x0, static_cast<int>(std::floor(lo - 0.5f)) - 2);
            const int xe = std::min(x1, static_cast<int>(std::ceil(hi - 0.5f)) + 2);
            for (int x = xs; x <= xe; ++x)
            {
                const float px = x + 0.5f;
                float w1, w2;
                weights(px, py, w1, w2);
                const float w0 = 1 - w1 - w2;
                if (w0 < 0 || w1 < 0 || w2 < 0)
                {
                    continue;
                }
                const float z = a.z * w0 + b.z * w1 + c.z * w2;
                Sample& s = samples[static_cast<size_t>(y) * W + x];
                // The nearer surface wins the sample.
                if (z > s.depth)
                {
                    s.depth = z;
                    s.triangle = static_cast<int>(t);
                    s.b1 = w1;
                    s.b2 = w2;
                }
            }
        }
    }

    // The key light comes from the upper left and front, and the fill from the lower right.
    // halfKey is the half vector for the key highlight.
    const Vec3 key = Normalise({-0.55f, 0.6f, 0.75f});
    const Vec3 fill = Normalise({0.7f, -0.35f, 0.45f});
    const Vec3 eye(0, 0, 1);
    const Vec3 halfKey = Normalise(key + eye);
    ArtImage out(view.width, view.height);
    auto shade = [&](const Sample& s)
    {
        const Mesh::Triangle& tri = mesh.triangles[s.triangle];
        const float w0 = 1 - s.b1 - s.b2;
        const Vec3 p =
            mesh.positions[tri.a] * w0 + mesh.positions[tri.b] * s.b1 + mesh.positions[tri.c] * s.b2;
        Vec3 n =
            Normalise(mesh.normals[tri.a] * w0 + mesh.normals[tri.b] * s.b1 + mesh.normals[tri.c] * s.b2);
        // Indices past the end of the list fall back to the last material.
        const Material& m = materials[std::min<size_t>(tri.material, materials.size() - 1)];
        Vec3 base = m.colour;
        if (m.panelSize > 0)
        {
            base = base * PlateShade(m, p, n);
        }
        if (m.bump > 0)
        {
            n = Bumped(m, p, n);
            base = base * (0.8f + 0.35f * Fbm3(p.x * 0.05f, p.y * 0.05f, p.z * 0.05f, 3, m.seed + 7));
        }
        Vec3 wn = view.rotation * n;
        if (wn.z < 0)
        {
            // A surface seen from behind at a silhouette: light it as if it faced us.
            wn.z = -wn.z * 0.3f;
            wn = Normalise(wn);
        }
        // The terms are the key light at 1.05, the fill at 0.3, a constant 0.16, and 0.1 more the
        // more directly the surface faces the viewer.
        const float diffuse =
            std::max(0.0f, Dot(wn, key)) * 1.05f + std::max(0.0f, Dot(wn, fill)) * 0.3f + 0.16f + 0.1f * wn.z;
        const float specularTerm = std::pow(std::max(0.0f, Dot(wn, halfKey)), m.shininess) * m.specular;
        // The rim term is zero face-on and rises steeply toward the silhouette, up to 0.22.
        const float rim = std::pow(1.0f - std::max(0.0f, wn.z), 3.0f) * 0.22f;
        Vec3 c = base * diffuse + Vec3(1.0f, 0.97f, 0.9f) * specularTerm + Vec3(0.35f, 0.5f, 0.8f) * rim;
        if (m.reflect > 0)
        {
            // Mirror of a dark sky with a bright band above: reads as polish on a moving craft.
            const Vec3 r = wn * (2 * wn.z) - eye;
            const float band = std::exp(-std::pow((r.y - 0.45f) * 3.0f, 2.0f));
            const Vec3 env = Mix(Vec3(0.05f, 0.07f, 0.12f), Vec3(0.75f, 0.85f, 1.0f), band);
            // A reflect of 0 keeps the lit colour, and a reflect of 1 replaces it with the sky
            // plus 0.4 of the lit colour.
            c = Mix(c, env + c * 0.4f, m.reflect);
        }
        return c + m.emissive;
    };
    // Dividing by all ss² samples, covered or not, makes the colour premultiplied by coverage. For
    // example, with ss = 4 and 8 of 16 samples white, the pixel becomes 0.5 in each channel with
    // alpha 0.5.
    const float perSample = 1.0f / (ss * ss);
    for (int oy = 0; oy < view.height; ++oy)
    {
        for (int ox = 0; ox < view.width; ++ox)
        {
            const Sample* row0 = &samples[static_cast<size_t>(oy * ss) * W + ox * ss];
            // Inside one triangle the samples differ too little to be worth shading one by one.
            bool uniform = true;
            for (int sy = 0; sy < ss && uniform; ++sy)
            {
                for (int sx = 0; sx < ss; ++sx)
                {
                    if (row0[static_cast<size_t>(sy) * W + sx].triangle != row0->triangle)
                    {
                        uniform = false;
                        break;
                    }
                }
            }
            ArtPixel& o = out.At(ox, oy);
            if (uniform)
            {
                if (row0->triangle >= 0)
                {
                    // The pixel is shaded once at its middle sample and written fully opaque. A
                    // pixel that is uniformly empty is left as ArtImage created it.
                    const Vec3 c = shade(row0[static_cast<size_t>(ss / 2) * W + ss / 2]);
                    o = {std::min(c.x, 1.0f), std::min(c.y, 1.0f), std::min(c.z, 1.0f), 1.0f};
                }
                continue;
            }
            ArtPixel acc;
            for (int sy = 0; sy < ss; ++sy)
            {
                for (int sx = 0; sx < ss; ++sx)
                {
                    const Sample& s = row0[static_cast<size_t>(sy) * W + sx];
                    if (s.triangle < 0)
                    {
                        continue;
                    }
                    const Vec3 c = shade(s);
                    // Each sample is clamped before it is summed, so an over-bright sample cannot
                    // outweigh its neighbours at an edge.
                    acc.r += std::min(c.x, 1.0f);
                    acc.g += std::min(c.y, 1.0f);
                    acc.b += std::min(c.z, 1.0f);
                    acc.a += 1.0f;
                }
            }
            o.a = acc.a * perSample;
            o.r = acc.r * perSample;
            o.g = acc.g * perSample;
            o.b = acc.b * perSample;
        }
    }
    return out;
}
