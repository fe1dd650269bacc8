// Light, fire and energy effects drawn per pixel: shots, bombs, explosions, jets, plasma and nebulae.
#include "tools/art/Effects.h"

#include "tools/art/Noise.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float Pi = 3.14159265f;

float Smooth(float e0, float e1, float x)
{
    // Hermite smoothstep. Edges may be given in either order: Smooth(2.2, 0.6, d) is 1 for d up to
    // 0.6 and 0 from 2.2 on.
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Evaluates f at several points inside each pixel so edges stay smooth; f returns premultiplied colour.
template <typename F> ArtImage Draw(int w, int h, F f, int ss = 3)
{
    ArtImage img(w, h);
    const float k = 1.0f / (ss * ss);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            ArtPixel sum;
            for (int j = 0; j < ss; ++j)
            {
                for (int i = 0; i < ss; ++i)
                {
                    // Coordinates relative to the picture centre (the handle).
                    const ArtPixel p = f(x + (i + 0.5f) / ss - w * 0.5f, y + (j + 0.5f) / ss - h * 0.5f);
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                    sum.a += p.a;
                }
            }
            ArtPixel& o = img.At(x, y);
            // The samples are averaged. Alpha is capped at 1 and colour at alpha, so the result
            // stays valid premultiplied colour even when f overshoots.
            o.a = std::min(1.0f, sum.a * k);
            o.r = std::min(sum.r * k, o.a);
            o.g = std::min(sum.g * k, o.a);
            o.b = std::min(sum.b * k, o.a);
        }
    }
    return img;
}

// A glowing colour seen on black: coverage follows brightness, hue is kept.
ArtPixel Light(const Vec3& c)
{
    // The brightest channel becomes the coverage, capped at 1, and colour is scaled so that
    // channel equals alpha. (2, 1, 0.5) gives (1, 0.5, 0.25) at alpha 1. A dim (0.4, 0.2, 0) is
    // unchanged at alpha 0.4, so it shows its own colour on black.
    const float m = std::max({c.x, c.y, c.z});
    if (m <= 0)
    {
        return {};
    }
    const float a = std::min(1.0f, m);
    const float s = a / m;
    return {c.x * s, c.y * s, c.z * s, a};
}

ArtPixel Over(const ArtPixel& top, const ArtPixel& bottom)
{
    // Premultiplied over: the bottom shows through in proportion to the top's remaining
    // transparency.
    const float k = 1 - top.a;
    return {top.r + bottom.r * k, top.g + bottom.g * k, top.b + bottom.b * k, top.a + bottom.a * k};
}

ArtPixel Solid(const Vec3& c, float a)
{
    // Premultiplies colour by coverage.
    return {c.x * a, c.y * a, c.z * a, a};
}

// White-hot through yellow and orange to dark red.
Vec3 FireColour(float t)
{
    // Four linear segments, with inputs clamped to 0..1.4. At 0.5 the colour is halfway from deep
    // red to orange: (0.875, 0.4, 0.1).
    t = std::clamp(t, 0.0f, 1.4f);
    if (t > 1.0f)
    {
        return Mix(Vec3(1.0f, 0.95f, 0.7f), Vec3(1.0f, 1.0f, 0.95f), (t - 1.0f) / 0.4f);
    }
    if (t > 0.65f)
    {
        return Mix(Vec3(1.0f, 0.6f, 0.15f), Vec3(1.0f, 0.95f, 0.7f), (t - 0.65f) / 0.35f);
    }
    if (t > 0.35f)
    {
        return Mix(Vec3(0.75f, 0.2f, 0.05f), Vec3(1.0f, 0.6f, 0.15f), (t - 0.35f) / 0.3f);
    }
    return Mix(Vec3(0.22f, 0.17f, 0.15f), Vec3(0.75f, 0.2f, 0.05f), t / 0.35f);
}
} // namespace

ArtImage StarFrame()
{
    return Draw(12, 12,
                [](float x, float y)
                {
                    const float d = std::sqrt(x * x + y * y);
                    // A Gaussian core plus a wider halo. Smooth cuts the halo off between radius 4
                    // and 5.8, inside the 12-pixel picture's half-width of 6.
                    const float v =
                        std::exp(-d * d / 3.2f) + 0.25f * std::exp(-d * d / 12.0f) * Smooth(5.8f, 4.0f, d);
                    return Light(Vec3(v, v, v));
                });
}

ArtImage PixelFrame()
{
    // A single opaque white pixel, built without Draw.
    ArtImage img(1, 1);
    img.At(0, 0) = {1, 1, 1, 1};
    return img;
}

ArtImage PlayerShotFrame(int frame)
{
    // Odd frames draw a longer, brighter bolt.
    const bool alt = frame % 2 == 1;
    return Draw(32, 48,
                [alt](float x, float y)
                {
                    ArtPixel out;
                    // Two bolts, centred at x = -9 and 9.
                    for (float cx : {-9.0f, 9.0f})
                    {
                        // A bolt of hot plasma: white core, blue sheath, drawn out into a tail below.
                        const float len = alt ? 24.0f : 21.0f;
                        const float dx = x - cx;
                        // dy is zero within len/2 of y = -3 and grows beyond that, giving a
                        // capsule centred 3 px above the middle.
                        const float dy = std::max(0.0f, std::fabs(y + 3) - len * 0.5f);
                        // Below the centre, taper stretches dx, so the bolt narrows towards its
                        // tail.
                        const float taper = 1.0f + std::max(0.0f, y + 3) * (alt ? 0.05f : 0.07f);
                        const float d = std::sqrt(dx * dx * taper * taper + dy * dy * 1.5f);
                        const float core = Smooth(2.2f, 0.6f, d);
                        const float sheath = Smooth(4.0f, 2.2f, d);
                        const float flicker = alt ? 1.0f : 0.85f;
                        const Vec3 c = Mix(Vec3(0.2f, 0.5f, 1.0f) * flicker, Vec3(0.92f, 0.98f, 1.0f), core);
                        out = Over(Solid(c, sheath), out);
                    }
                    return out;
                });
}

ArtImage PlayerBlastFrame(int frame)
{
    if (frame < 9)
    {
        // The charged bomb: a crackling ball of blue energy.
        const int f = std::max(frame, 3) - 3;
        const float phase = f / 6.0f;
        // The radius breathes between 13 and 19.
        const float radius = 16.0f + 3.0f * std::sin(phase * 2 * Pi);
        return Draw(
            48, 48,
            [radius, phase, f](float x, float y)
            {
                const float d = std::sqrt(x * x + y * y) / radius;
                const float a = std::atan2(y, x);
                // Noise is sampled on a circle by angle, so the edge stays continuous where atan2
                // wraps at plus and minus pi. The seed changes with f.
                const float n =
                    Fbm3(std::cos(a) * 1.5f + 5, std::sin(a) * 1.5f, d * 2.0f - phase * 3.0f, 4, 300 + f);
                const float swirl = Fbm3(x * 0.18f, y * 0.18f, phase * 2.0f, 3, 320);
                const float edge = 1.0f + 0.22f * n;
                if (d > edge)
                {
                    return ArtPixel();
                }
                const float inner = 1.0f - d / edge;
                const float core = std::exp(-d * d * 7.0f);
                const float strand = Smooth(0.15f, 0.0f, std::fabs(swirl)) * 0.5f;
                const Vec3 c = Vec3(0.1f, 0.35f, 1.0f) * (0.5f + inner) +
                               Vec3(0.6f, 0.85f, 1.0f) * (core + strand) +
                               Vec3(0.4f, 0.4f, 0.3f) * core * core;
                const float alpha = Smooth(0.0f, 0.12f, inner) * (0.75f + 0.25f * inner);
                return Solid(Vec3(std::min(1.0f, c.x), std::min(1.0f, c.y), std::min(1.0f, c.z)), alpha);
            });
    }
    // The small burst: a star-shaped flash that opens into a ring of sparks.
    const float k = (frame - 9) / 13.0f;
    return Draw(48, 48,
                [k](float x, float y)
                {
                    const float d = std::sqrt(x * x + y * y);
                    const float a = std::atan2(y, x);
                    const float flash = std::exp(-d * d / (20.0f + 60.0f * k)) * std::pow(1 - k, 1.5f) * 1.8f;
                    // |cos 3a| peaks six times around the circle; the 16th power narrows those
                    // peaks into six spikes.
                    const float spikes = std::pow(std::fabs(std::cos(a * 3.0f + 0.4f)), 16.0f) *
                                         std::exp(-d / (4.0f + 10.0f * k)) * (1 - k) * 1.5f;
                    // The ring radius grows from 3 to 20 as sqrt(k): fast at first, then slower.
                    const float ringR = 3.0f + 17.0f * std::sqrt(k);
                    const float sparks =
                        0.5f + 0.5f * ValueNoise3(std::cos(a) * 4 + 9, std::sin(a) * 4, 0.5f, 330);
                    const float ring =
                        std::exp(-std::pow((d - ringR) / (1.2f + 2.0f * k), 2.0f)) * sparks * (1 - k) * 1.4f;
                    const float v = flash + spikes + ring;
                    return Light(Vec3(0.35f, 0.6f, 1.0f) * v + Vec3(0.6f, 0.5f, 0.3f) * flash * flash);
                });
}

ArtImage FireballFrame(int size, float t, std::uint32_t seed, float heat)
{
    // A cluster of billowing balls of fire that melt into one another (a metaball field), lit like a solid
    // body; they swell, cool and turn to smoke.
    struct Billow
    {
        // Unit direction, distance from the centre at full growth, radius, and start time as a
        // fraction of t.
        float dx, dy, distance, radius, delay;
    };
    // The same seed always gives the same cluster. Random calls happen in a fixed order, and
    // billow 0 makes only the angle call.
    ArtRandom random(seed);
    const float maxR = size * 0.5f;
    constexpr int count = 9;
    Billow billows[count];
    for (int i = 0; i < count; ++i)
    {
        // Angles are spread over the eight outer billows with jitter. Billow 0 is central, starts
        // at once and has half of maxR as its radius.
        const float a = i * 2 * Pi / (count - 1) + random.Range(-0.7f, 0.7f);
        billows[i] = {std::cos(a), std::sin(a), i == 0 ? 0.0f : random.Range(0.12f, 0.58f) * maxR,
                      i == 0 ? 0.5f * maxR : random.Range(0.24f, 0.44f) * maxR,
                      i == 0 ? 0.0f : random.Range(0.0f, 0.22f)};
    }
    // Scales noise to the picture size: a 64 px fireball samples at 0.078 per pixel.
    const float scale = 5.0f / size;
    const Vec3 key = Normalise({-0.55f, -0.6f, 0.65f});
    // Full opacity until t = 0.6, fading to nothing at t = 1.
    const float fade = Smooth(1.0f, 0.6f, t);
    return Draw(
        size, size,
        [=](float x, float y)
        {
            float field = 0, gx = 0, gy = 0, age = 0, weight = 0;
            for (int i = 0; i < count; ++i)
            {
                const Billow& b = billows[i];
                if (t < b.delay)
                {
                    continue;
                }
                // Each billow's own age runs 0 to 1 after its delay. grow eases out and reaches 1
                // once that age passes 1/1.7, about 0.59.
                const float bAge = std::clamp((t - b.delay) / (1.0f - b.delay), 0.0f, 1.0f);
                const float grow = 1.0f - std::pow(1.0f - std::min(1.0f, bAge * 1.7f), 2.2f);
                const float r = b.radius * (0.3f + 0.7f * grow);
                const float cx = b.dx * b.distance * (0.3f + 0.7f * grow);
                // The whole cluster drifts towards negative y by up to a tenth of maxR over its
                // life.
                const float cy = b.dy * b.distance * (0.3f + 0.7f * grow) - t * maxR * 0.1f;
                const float qx = (x - cx) / r, qy = (y - cy) / r;
                const float q2 = qx * qx + qy * qy;
                if (q2 >= 1)
                {
                    continue;
                }
                // The falloff (1 - q^2)^2 is 1 at a billow's centre and flattens to 0 at its
                // radius. gx and gy accumulate its derivative, -4 k q / r, in picture coordinates.
                const float k = 1 - q2;
                field += k * k;
                gx += -4 * k * qx / r;
                gy += -4 * k * qy / r;
                // Age is averaged with the same weights as the field, so the dominant billow sets
                // how cooled the fire looks.
                age += bAge * k * k;
                weight += k * k;
            }
            // A white flash lights the air around the young fireball.
            const float flashPower = std::pow(std::max(0.0f, 1.0f - t / 0.18f), 2.0f);
            const float d2 = (x * x + y * y) / (maxR * maxR * 0.2f);
            const ArtPixel flash = Light(Vec3(1.0f, 0.85f, 0.6f) * (flashPower * std::exp(-d2) * 1.2f));
            if (weight <= 0)
            {
                return flash;
            }
            age /= weight;
            // The noise lattice is turned so its grid never lines up with the picture's.
            auto noise = [&](float px, float py)
            {
                return Fbm3((px * 0.8f + py * 0.6f) * scale, (py * 0.8f - px * 0.6f) * scale + t * 1.5f,
                            t * 1.2f, 4, seed);
            };
            const float n = noise(x, y);
            // Subtracting 0.18 while adding noise of weight 0.22 roughens the outline.
            const float surface = field + 0.22f * n - 0.18f;
            if (surface <= 0)
            {
                return flash;
            }
            const float e = 2.0f;
            // Forward differences 2 px apart estimate the noise slope. That slope is added to the
            // field gradient to bump the normal.
            const float nx = (noise(x + e, y) - n) / e;
            const float ny = (noise(x, y + e) - n) / e;
            const Vec3 normal =
                Normalise(Vec3(-(gx + nx * 4.0f) * maxR * 0.25f, -(gy + ny * 4.0f) * maxR * 0.25f, 1));
            // Key light comes from negative x and y, towards the viewer; lit ranges from 0.3 to
            // 1.2.
            const float lit = std::clamp(0.3f + 0.9f * std::max(0.0f, Dot(normal, key)), 0.0f, 1.3f);
            // Heat falls with age and reaches zero once age passes about 0.91, so the oldest parts
            // are pure smoke.
            const float hot = heat * std::pow(std::max(0.0f, 1.0f - age * 1.1f), 1.4f);
            const float temperature = hot * (0.5f + 0.7f * std::min(1.0f, field) + 0.25f * n);
            const Vec3 smoke = Vec3(0.4f, 0.36f, 0.33f) * lit;
            const float burn = Smooth(0.05f, 0.45f, temperature);
            Vec3 c = Mix(smoke, FireColour(temperature) * (0.5f + 0.6f * lit), burn);
            c = Vec3(std::min(1.0f, c.x), std::min(1.0f, c.y), std::min(1.0f, c.z));
            const float alpha = Smooth(0.0f, 0.15f, surface) * fade * (0.8f + 0.2f * burn);
            return Over(Solid(c, alpha), flash);
        },
        size > 64 ? 1 : 2);
}

ArtImage PlayerJetFrame(int frame)
{
    // Frames 0 to 23 map t onto 0 to 1. The flame shrinks from 22 px long at frame 0 to 4 px at
    // frame 23.
    const float t = frame / 23.0f;
    const float len = 4.0f + 18.0f * std::pow(1 - t, 0.8f);
    const float wid = 2.0f + 5.0f * std::pow(1 - t, 0.6f);
    const float bright = std::pow(1 - t, 1.1f);
    return Draw(20, 48,
                [=](float x, float y)
                {
                    // A teardrop: blunt at the nozzle (top), drawn out below.
                    const float yy = y < 0 ? y / (wid * 1.1f) : y / len;
                    // Noise varies the distance by up to 12% either way, so the outline flickers
                    // between frames.
                    const float flick = 1.0f + 0.12f * ValueNoise3(x * 0.4f, y * 0.25f, frame * 0.7f, 340);
                    const float d = std::sqrt((x / wid) * (x / wid) + yy * yy) * flick;
                    if (d >= 1)
                    {
                        return ArtPixel();
                    }
                    const float core = std::pow(1 - d, 1.6f);
                    const Vec3 c = Mix(Vec3(0.15f, 0.45f, 1.0f), Vec3(0.85f, 0.95f, 1.0f), core);
                    return Solid(c, Smooth(0.0f, 0.35f, 1 - d) * (0.35f + 0.65f * bright));
                });
}

ArtImage PlasmaFrame(int frame, const Vec3& colour)
{
    if (frame <= 9)
    {
        // Frames 0 to 3 are identical. Because this branch runs up to frame 9, f reaches 6 and
        // completes a full pulse.
        const int f = std::max(frame, 3) - 3;
        const float phase = f / 6.0f;
        // The radius breathes between 7 and 10.
        const float radius = 8.5f + 1.5f * std::sin(phase * 2 * Pi);
        return Draw(40, 40,
                    [=](float x, float y)
                    {
                        const float d = std::sqrt(x * x + y * y) / radius;
                        const float a = std::atan2(y, x);
                        const float n = ValueNoise3(std::cos(a) * 2 + 3, std::sin(a) * 2, phase * 4, 350 + f);
                        const float edge = 1.0f + 0.15f * n;
                        if (d > edge)
                        {
                            return ArtPixel();
                        }
                        const float inner = 1 - d / edge;
                        const float core = std::exp(-d * d * 5.0f);
                        const Vec3 c = Mix(colour * (0.6f + 0.5f * inner), Vec3(1, 1, 0.95f), core);
                        return Solid(c, Smooth(0.0f, 0.2f, inner));
                    });
    }
    // The burst runs from frame 10, k = 1/13, to frame 22, where (1 - k) fades everything out.
    const float k = (frame - 9) / 13.0f;
    return Draw(40, 40,
                [=](float x, float y)
                {
                    const float d = std::sqrt(x * x + y * y);
                    const float a = std::atan2(y, x);
                    const float ringR = 4.0f + 13.0f * std::sqrt(k);
                    const float blobs =
                        Smooth(0.1f, 0.6f, ValueNoise3(std::cos(a) * 3 + 7, std::sin(a) * 3, k * 2, 360));
                    const float ring =
                        std::exp(-std::pow((d - ringR) / (1.5f + 2.5f * k), 2.0f)) * (0.4f + blobs) * (1 - k);
                    const float core = std::exp(-d * d / (10.0f + 40.0f * k)) * std::pow(1 - k, 2.0f);
                    return Light(colour * (ring * 1.3f + core) + Vec3(0.5f, 0.5f, 0.5f) * core * core);
                });
}

ArtImage NebulaFrame(int frame)
{
    // Soft, lumpy clouds filling most of the picture; the game tints them and draws them greatly enlarged.
    ArtRandom random(400 + frame);
    // Per-frame random shape: elongation on each axis, a rotation, and a centre offset of up to
    // 2.5 px.
    const float ax = random.Range(0.8f, 1.0f), ay = random.Range(0.6f, 0.9f);
    const float turn = random.Range(0, Pi);
    const float ox = random.Range(-2.5f, 2.5f), oy = random.Range(-2.5f, 2.5f);
    const std::uint32_t seed = 410 + frame;
    auto cloud = [=](float x, float y)
    {
        // Rotates the offset point and scales it into the cloud's ellipse, whose radius is about
        // 13 px times ax or ay.
        const float rx = ((x - ox) * std::cos(turn) - (y - oy) * std::sin(turn)) / (13.0f * ax);
        const float ry = ((x - ox) * std::sin(turn) + (y - oy) * std::cos(turn)) / (13.0f * ay);
        const float d2 = rx * rx + ry * ry;
        const float n =
            Fbm3((x * 0.8f + y * 0.6f) * 0.16f, (y * 0.8f - x * 0.6f) * 0.16f, frame * 3.7f, 4, seed);
        // Density follows a Gaussian of the elliptical distance, varied by noise, and is clamped
        // to [0, 1].
        const float density = std::clamp(std::exp(-d2 * 1.6f) * (0.75f + 0.9f * n), 0.0f, 1.0f);
        // The picture's edge stays empty so the enlarged texture never shows a seam.
        const float border = Smooth(15.5f, 11.0f, std::sqrt(x * x + y * y));
        // Grey brightness around 0.8 is varied by separate noise, so the game's tint shows some
        // texture.
        const float v = 0.8f + 0.2f * Fbm3(x * 0.25f, y * 0.25f, 7.0f + frame, 3, seed + 1);
        return Solid(Vec3(v, v, v), density * border * 0.9f);
    };
    // Two-by-two samples per pixel.
    return Draw(32, 32, cloud, 2);
}
