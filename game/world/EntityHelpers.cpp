// Shared entity helpers: launches, bursts, animation, drawing, the playfield test, the bounce and the lights.
#include "game/world/EntityHelpers.h"

#include "engine/graphics/Colour.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/resources/ISpriteResource.h"
#include "game/world/Entity.h"
#include "game/world/Missile.h"
#include "game/world/MissileState.h"
#include "game/world/WorldContext.h"

#include <algorithm>
#include <cmath>

namespace
{
// Turns LaunchAt's degrees into the radians that sin and cos take.
constexpr float degreesToRadians = 3.14159265358979f / 180.0f;

// Reset, parent, position, state and Enter: the common start of every launch.
void Begin(Missile& missile, Entity* source, float x, float y, MissileState& state)
{
    // Reset comes first so that it cannot wipe the parent and position set after it, and the state
    // is set last so that it starts from them.
    missile.Reset();
    missile.parent = source;
    missile.x = x;
    missile.y = y;
    missile.SetState(state);
}

lumora::ISpriteResource* Sprites(const Entity& entity)
{
    // Null when the services have no sprite resource; the callers then use zero sizes or draw
    // nothing.
    return entity.GetWorld().GetServices().GetSpriteResource();
}

std::uint8_t ClampByte(float value)
{
    // The negated test also sends NaN to 0, not just zero and negative values.
    if (!(value > 0.0f))
        return 0;
    if (value >= 255.0f)
        return 255;
    // Rounds to the nearest value, so 127.6 becomes 128.
    return static_cast<std::uint8_t>(std::lround(value));
}

// The explosion lights grow brighter in their first five frames.
float EarlyFrameBoost(const Entity& entity, const float (&boost)[5])
{
    const int frame = static_cast<int>(entity.frame);
    // With the standard table, frame 0 gets 2 and frame 4 gets 1.2; from frame 5 on, or for a
    // negative frame, the factor is 1.
    return frame >= 0 && frame < 5 ? boost[frame] : 1.0f;
}

constexpr float standardBoost[5] = {2.0f, 1.8f, 1.6f, 1.4f, 1.2f};
constexpr float dreadnoughtBoost[5] = {4.0f, 3.6f, 3.2f, 2.8f, 2.4f};

// A flare that brightens what lies beneath.
void DrawFlare(Entity& entity, lumora::IView& view, float scrollX, float radius, float centreFactor,
               float edgeFactor)
{
    const lumora::Colour white(255, 255, 255, 255);
    view.DrawDiscModulate(entity.x - scrollX, entity.y, radius, white, centreFactor, white, edgeFactor);
}

void DrawExplosionFlare(Entity& entity, lumora::IView& view, float scrollX, float intensity, float sizeFactor,
                        float centreGain)
{
    // Worked: radius 10, scale 1, sizeFactor 3 and intensity 0.4 give size 30 and radius 22.5 + 3
    // = 25.5; with centreGain 0.5 the centre factor is 1.2 and the edge factor 1.02.
    const float size = GetLightMetrics(entity).size * sizeFactor;
    DrawFlare(entity, view, scrollX, size * 0.75f + intensity * size * 0.25f, intensity * centreGain + 1.0f,
              intensity * 0.05f + 1.0f);
}

// A radial light added to what lies beneath; the edge is the centre x 2.5 %.
void DrawRadial(float x, float y, lumora::IView& view, float radius, lumora::Colour centre, float percent)
{
    // percent 100 keeps the centre; for (0x28, 0x50, 0xA0) that gives an edge of (1, 2, 4).
    const lumora::Colour scaled = ScaleColour(centre, percent);
    view.DrawDiscAdditive(x, y, radius, scaled, ScaleColour(scaled, 2.5f));
}
} // namespace

void Launch(Missile& missile, Entity& source, MissileState& state)
{
    // The missile starts on the source; nothing here assigns a velocity, so it moves only as its
    // state or later code makes it.
    Begin(missile, &source, source.x, source.y, state);
}

void LaunchAimed(Missile& missile, Entity& source, const PhysicsPoint& target, float speed,
                 MissileState& state)
{
    Begin(missile, &source, source.x, source.y, state);
    // The bearing is measured clockwise from straight up: a target 100 to the right at equal
    // height gives theta = pi/2, so vx = speed and vy = 0.
    const float theta = std::atan2(target.x - missile.x, -(target.y - missile.y));
    missile.vx = speed * std::sin(theta);
    missile.vy = -speed * std::cos(theta);
}

void LaunchAimedFrom(Missile& missile, Entity& source, const PhysicsPoint& target, float speed,
                     float distance, MissileState& state)
{
    Begin(missile, &source, source.x, source.y, state);
    // The bearing is taken from the source's own position, before the missile is moved out along
    // it.
    const float theta = std::atan2(target.x - missile.x, -(target.y - missile.y));
    missile.vx = speed * std::sin(theta);
    missile.vy = -speed * std::cos(theta);
    // The missile starts distance units out along that same bearing, not on the source itself.
    missile.x = source.x + distance * std::sin(theta);
    missile.y = source.y - distance * std::cos(theta);
}

void LaunchAt(Missile& missile, float x, float y, float angleDegrees, float speed, MissileState& state,
              Entity* source)
{
    // source may be null, and the missile then has no parent.
    Begin(missile, source, x, y, state);
    // Angle 0 fires straight up (vy = -speed) and 90 fires to the right, matching the clockwise
    // rotation of Entity.
    const float angle = angleDegrees * degreesToRadians;
    missile.vx = speed * std::sin(angle);
    missile.vy = -speed * std::cos(angle);
}

void SpawnBurst(Entity& source, float count, MissileState& state)
{
    MissileManager& pool = source.GetWorld().GetShrapnel();
    // count is rounded, so 2.5 gives 3 launches, while anything below 0.5, or any negative count,
    // gives none.
    const long repetitions = std::lround(count);
    for (long i = 0; i < repetitions; ++i)
        if (Missile* missile = pool.FindFree())
            Launch(*missile, source, state);
}

void SpawnBurstScaled(Entity& source, float count, MissileState& state, float scale, float speedFactor)
{
    MissileManager& pool = source.GetWorld().GetShrapnel();
    const long repetitions = std::lround(count);
    for (long i = 0; i < repetitions; ++i)
    {
        Missile* missile = pool.FindFree();
        if (missile == nullptr)
            continue;
        Launch(*missile, source, state);
        // Scale and speed are applied after Launch, so they override whatever the state set on
        // entry.
        missile->scale = scale;
        missile->vx *= speedFactor;
        missile->vy *= speedFactor;
    }
}

bool AnimateForward(Entity& entity, float step, float lastFrame)
{
    // A step that is zero, negative or NaN leaves the frame as it is and reports the animation
    // unfinished.
    if (!(step > 0.0f))
        return false;
    entity.frame += step;
    // The frame is clamped, not wrapped, so a looping caller must reset it itself, as the energy
    // pod does.
    if (entity.frame >= lastFrame)
    {
        entity.frame = lastFrame;
        return true;
    }
    return false;
}

bool AnimateBackward(Entity& entity, float step, float firstFrame)
{
    if (!(step > 0.0f))
        return false;
    entity.frame -= step;
    if (entity.frame <= firstFrame)
    {
        entity.frame = firstFrame;
        return true;
    }
    return false;
}

void DrawSprite(Entity& entity, lumora::IView& view, float scrollX)
{
    DrawSpriteStyled(entity, view, scrollX, lumora::RenderStyleStandard());
}

void DrawSpriteStyled(Entity& entity, lumora::IView& view, float scrollX, const lumora::IRenderStyle& style)
{
    const int frame = static_cast<int>(entity.frame);
    // Only an unrotated sprite at scale 1 takes the plain draw; any other sprite goes through the
    // rotated draw.
    if (entity.rotation == 0.0f && entity.scale == 1.0f)
        view.DrawSprite(entity.spriteSet, frame, entity.x - scrollX, entity.y, style);
    else
        view.DrawSpriteRotated(entity.spriteSet, frame, entity.x - scrollX, entity.y, entity.rotation,
                               entity.scale, style);
}

bool IsInPlayfield(Entity& entity)
{
    float w = 0.0f;
    float h = 0.0f;
    // With no sprite resource the margin is 0, and the test uses the bare playfield edges.
    if (lumora::ISpriteResource* sprites = Sprites(entity))
    {
        const int frame = static_cast<int>(entity.frame);
        w = static_cast<float>(sprites->GetSpriteWidth(entity.spriteSet, frame));
        h = static_cast<float>(sprites->GetSpriteHeight(entity.spriteSet, frame));
    }
    // An entity is out only when a whole sprite width or height past an edge and not moving back:
    // x = -40 with a 32-wide sprite is out at vx 0 but in at vx 1; zero velocity counts as leaving
    // on the left and top, not on the right and bottom.
    if (entity.x < -w && entity.vx <= 0.0f)
        return false;
    if (entity.x > playfieldWidth + w && entity.vx > 0.0f)
        return false;
    if (entity.y < -h && entity.vy <= 0.0f)
        return false;
    if (entity.y > playfieldHeight + h && entity.vy > 0.0f)
        return false;
    return true;
}

bool Bounce(Entity& a, Entity& b, float restitution)
{
    // d0 is the distance now and d1 the distance after one more step of both velocities; a pair
    // already separating is left alone and reports no bounce.
    const float d0 = std::hypot(b.x - a.x, b.y - a.y);
    const float d1 = std::hypot((b.x + b.vx) - (a.x + a.vx), (b.y + b.vy) - (a.y + a.vy));
    if (d1 > d0)
        return false;
    const float ma = a.GetMass();
    const float mb = b.GetMass();
    const float e = restitution;
    // With a massless object there is nothing to exchange: both stop along that axis.
    if (ma <= 0.0f || mb <= 0.0f)
    {
        a.vx = a.vy = b.vx = b.vy = 0.0f;
        return true;
    }
    const float total = ma + mb;
    auto exchange = [&](float& va, float& vb)
    {
        const float oldA = va;
        const float oldB = vb;
        // This is the one-axis collision rule: with restitution 1 and equal masses the velocities
        // swap (va 2, vb 0 become 0, 2); with restitution 0 both take (ma va + mb vb) / total.
        va = ((e + 1.0f) * mb * oldB + (ma - e * mb) * oldA) / total;
        vb = ((e + 1.0f) * ma * oldA + (mb - e * ma) * oldB) / total;
    };
    // The x and y axes are exchanged separately, not along the line between the two centres.
    exchange(a.vx, b.vx);
    exchange(a.vy, b.vy);
    return true;
}

LightMetrics GetLightMetrics(Entity& entity)
{
    LightMetrics metrics;
    // With no sprite resource the metrics keep LightMetrics' defaults.
    if (lumora::ISpriteResource* sprites = Sprites(entity))
    {
        const int frame = static_cast<int>(entity.frame);
        // The radius grows with the entity's scale, but the brightness does not.
        metrics.size = sprites->GetRadius(entity.spriteSet, frame) * entity.scale;
        metrics.intensity = sprites->GetAverageBrightness(entity.spriteSet, frame);
    }
    return metrics;
}

lumora::Colour ScaleColour(lumora::Colour colour, float percent)
{
    // percent 100 keeps the colour and 200 doubles it up to the 255 cap; alpha passes through
    // unchanged.
    const float factor = percent / 100.0f;
    return lumora::Colour(ClampByte(colour.r * factor), ClampByte(colour.g * factor),
                          ClampByte(colour.b * factor), colour.a);
}

void DrawExplosionLightA(Entity& entity, lumora::IView& view, float scrollX, float factor)
{
    // Only variant A takes an extra factor; intensity 0.5, factor 1 and frame 0 give m = 1, and so
    // a flare radius of exactly 3 x the sprite's size.
    const float m = GetLightMetrics(entity).intensity * factor * EarlyFrameBoost(entity, standardBoost);
    DrawExplosionFlare(entity, view, scrollX, m, 3.0f, 0.5f);
}

void DrawExplosionLightB(Entity& entity, lumora::IView& view, float scrollX)
{
    const float m = GetLightMetrics(entity).intensity * EarlyFrameBoost(entity, standardBoost);
    DrawExplosionFlare(entity, view, scrollX, m, 4.0f, 1.5f);
}

void DrawExplosionLightC(Entity& entity, lumora::IView& view, float scrollX)
{
    const float m = GetLightMetrics(entity).intensity * EarlyFrameBoost(entity, standardBoost);
    DrawExplosionFlare(entity, view, scrollX, m, 8.0f, 1.0f);
}

void DrawExplosionLightD(Entity& entity, lumora::IView& view, float scrollX)
{
    const float m = GetLightMetrics(entity).intensity * EarlyFrameBoost(entity, dreadnoughtBoost);
    // Variants B, C and D differ in radius factor (4, 8, 12) and centre gain; D uses the table
    // whose first five boosts are twice the standard ones.
    DrawExplosionFlare(entity, view, scrollX, m, 12.0f, 1.0f);
}

void DrawFireballLight(Entity& entity, lumora::IView& view, float scrollX)
{
    // There is no early-frame boost, so the fireball's light follows its sprite's brightness
    // alone.
    DrawExplosionFlare(entity, view, scrollX, GetLightMetrics(entity).intensity, 2.5f, 1.0f);
}

void DrawBlueShotLight(Entity& entity, lumora::IView& view, float scrollX)
{
    const LightMetrics m = GetLightMetrics(entity);
    // Brightness x 100 becomes the percent that ScaleColour takes, so an average brightness of 0.5
    // gives the colour at half strength.
    DrawRadial(entity.x - scrollX, entity.y, view, 2.0f * m.size, lumora::Colour(0x28, 0x50, 0xA0),
               m.intensity * 100.0f);
}

void DrawGreenLight(Entity& entity, lumora::IView& view, float scrollX)
{
    const LightMetrics m = GetLightMetrics(entity);
    DrawRadial(entity.x - scrollX, entity.y, view, 2.5f * m.size, lumora::Colour(0x30, 0xC0, 0x60),
               m.intensity * 100.0f);
}

void DrawOrangeLight(Entity& entity, lumora::IView& view, float scrollX)
{
    const LightMetrics m = GetLightMetrics(entity);
    DrawRadial(entity.x - scrollX, entity.y, view, 2.0f * m.size, lumora::Colour(0xE0, 0x60, 0x30),
               m.intensity * 100.0f);
}

void DrawSoftLight(Entity& entity, lumora::IView& view, float scrollX)
{
    const LightMetrics m = GetLightMetrics(entity);
    // The soft light's edge is dimmer than the others': half a percent of the centre.
    const lumora::Colour centre = ScaleColour(lumora::Colour(0x40, 0xA0, 0x80), m.intensity * 100.0f);
    view.DrawDiscAdditive(entity.x - scrollX, entity.y, 2.0f * m.size, centre, ScaleColour(centre, 0.5f));
}

void DrawJetLight(Entity& entity, lumora::IView& view, float scrollX)
{
    const LightMetrics m = GetLightMetrics(entity);
    // The jet light reaches farther, at 3 x size, but takes only 60 % of the brightness as its
    // percent.
    DrawRadial(entity.x - scrollX, entity.y, view, 3.0f * m.size, lumora::Colour(0x28, 0x78, 0xA0),
               m.intensity * 60.0f);
}

void DrawPodLight(Entity& entity, lumora::IView& view, float scrollX, float factor)
{
    const LightMetrics m = GetLightMetrics(entity);
    // factor scales both the outer quarter of the radius and the colour, so at factor 0 the light
    // has shrunk to 75 % of size and is black.
    const float size = m.size * 2.5f;
    DrawRadial(entity.x - scrollX, entity.y, view, size * 0.75f + m.intensity * factor * size * 0.25f,
               lumora::Colour(0xC0, 0xFF, 0xFF), m.intensity * factor * 80.0f);
}

void DrawChargeLight(Entity& entity, lumora::IView& view, float scrollX, int chargeFrame, float factor)
{
    lumora::ISpriteResource* sprites = Sprites(entity);
    // Nothing is drawn without a sprite resource, since the radius comes from it.
    if (sprites == nullptr)
        return;
    // The size and brightness come from frame chargeFrame of sprite set 7, not from the entity's
    // own sprite.
    const int chargeSet = 7;
    DrawRadial(entity.x - scrollX, entity.y, view, sprites->GetRadius(chargeSet, chargeFrame) * 1.5f * factor,
               lumora::Colour(0x28, 0x50, 0xA0),
               sprites->GetAverageBrightness(chargeSet, chargeFrame) * 100.0f);
}
