// Helpers many states share: launching missiles, bursts, animation, drawing, the playfield test, the bounce
// and the lights.
#pragma once

#include "game/world/Playfield.h"

#include <cstdint>

namespace lumora
{
class IView;
class IRenderStyle;
struct Colour;
} // namespace lumora
class Entity;
class Missile;
class MissileState;
class PhysicsPoint;

// The fraction a render style needs for an exact colour byte: styles truncate fraction x 255, and the half
// unit keeps rounding error from losing one.
constexpr float ColourFraction(int byte)
{
    return (static_cast<float>(byte) + 0.5f) / 255.0f;
}

// Launches: reset the missile, parent = source, position = source's, set the state and call its Enter, then
// the launch's own step. The caller has already taken the missile from its pool with FindFree.
void Launch(Missile& missile, Entity& source, MissileState& state);
// Aims at target (0 degrees up, clockwise), overwriting the velocity Enter set.
void LaunchAimed(Missile& missile, Entity& source, const PhysicsPoint& target, float speed,
                 MissileState& state);
// As LaunchAimed, then moved distance along the aim from the source.
void LaunchAimedFrom(Missile& missile, Entity& source, const PhysicsPoint& target, float speed,
                     float distance, MissileState& state);
// At a given position and angle; parent is source (may be null).
void LaunchAt(Missile& missile, float x, float y, float angleDegrees, float speed, MissileState& state,
              Entity* source = nullptr);

// Launches count (rounded) missiles from source into the world's shrapnel pool; a full pool drops the rest.
void SpawnBurst(Entity& source, float count, MissileState& state);
// As SpawnBurst, each missile then given scale and its velocity multiplied by speedFactor.
void SpawnBurstScaled(Entity& source, float count, MissileState& state, float scale, float speedFactor);

// Advances frame by step; true (and frame = lastFrame) on reaching it. A non-positive step does nothing.
bool AnimateForward(Entity& entity, float step, float lastFrame);
bool AnimateBackward(Entity& entity, float step, float firstFrame);

// Standard style; rotated and scaled only when needed.
void DrawSprite(Entity& entity, lumora::IView& view, float scrollX);
void DrawSpriteStyled(Entity& entity, lumora::IView& view, float scrollX, const lumora::IRenderStyle& style);

// False once the entity is beyond an edge by its frame's size and not moving back in.
bool IsInPlayfield(Entity& entity);

// Elastic exchange of velocities along each axis, unless the two are moving apart (then false, no change).
bool Bounce(Entity& a, Entity& b, float restitution);

struct LightMetrics
{
    // Collision radius of the current frame x scale.
    float size = 0.0f;
    // Average brightness of the current frame, 0 to 1.
    float intensity = 0.0f;
};
LightMetrics GetLightMetrics(Entity& entity);

// Each byte of the colour's red, green and blue x percent / 100, rounded, at most 255; alpha kept.
lumora::Colour ScaleColour(lumora::Colour colour, float percent);

// Lights, drawn in the lights pass at (x - scrollX, y).
void DrawExplosionLightA(Entity& entity, lumora::IView& view, float scrollX, float factor);
void DrawExplosionLightB(Entity& entity, lumora::IView& view, float scrollX);
void DrawExplosionLightC(Entity& entity, lumora::IView& view, float scrollX);
void DrawExplosionLightD(Entity& entity, lumora::IView& view, float scrollX);
void DrawFireballLight(Entity& entity, lumora::IView& view, float scrollX);
void DrawBlueShotLight(Entity& entity, lumora::IView& view, float scrollX);
void DrawGreenLight(Entity& entity, lumora::IView& view, float scrollX);
void DrawOrangeLight(Entity& entity, lumora::IView& view, float scrollX);
void DrawSoftLight(Entity& entity, lumora::IView& view, float scrollX);
void DrawJetLight(Entity& entity, lumora::IView& view, float scrollX);
void DrawPodLight(Entity& entity, lumora::IView& view, float scrollX, float factor);
// The glow of the ship's charging weapon: sprite set 7 at chargeFrame.
void DrawChargeLight(Entity& entity, lumora::IView& view, float scrollX, int chargeFrame, float factor);
