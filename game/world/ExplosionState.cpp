// The explosion states.
#include "game/world/ExplosionState.h"

#include "engine/graphics/RenderStyle.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"

namespace
{
// Sprite set numbers used by the rows below: the standard explosion and its smoke share the first,
// the rock burst uses the second.
constexpr int spriteExplosionSmall = 17;
constexpr int spriteExplosionRock = 18;

void ExplosionLight(Entity& entity, lumora::IView& view, float scrollX)
{
    DrawExplosionLightA(entity, view, scrollX, 1.0f);
}

// The rock burst's light is drawn with one and a half times the factor of the standard
// explosion's.
void RockExplosionLight(Entity& entity, lumora::IView& view, float scrollX)
{
    DrawExplosionLightA(entity, view, scrollX, 1.5f);
}

// Explosions drift on at the speed they were launched with.
const AnimationDesign exploding = {spriteExplosionSmall, 0.0f, 0.5f, 30.0f, false, true, &ExplosionLight};
// Smoke starts part way through the explosion and plays at half speed.
const AnimationDesign burning = {spriteExplosionSmall, 10.0f, 0.25f, 30.0f, false, true, nullptr};
// Frames 0 to 45 at half a frame per game frame, so a rock burst lasts 90 game frames; the
// standard explosion lasts 60 (0 to 30 at 0.5) and the smoke 80 (10 to 30 at 0.25).
const AnimationDesign rockBurst = {spriteExplosionRock, 0.0f, 0.5f, 45.0f, false, true, &RockExplosionLight};
} // namespace

// One shared instance, built on first use; every missile in this state points at it, so it holds
// no per-missile data.
ExplosionState_Exploding& ExplosionState_Exploding::Instance()
{
    static ExplosionState_Exploding instance;
    return instance;
}

const AnimationDesign& ExplosionState_Exploding::Design() const
{
    return exploding;
}

ExplosionState_Burning& ExplosionState_Burning::Instance()
{
    static ExplosionState_Burning instance;
    return instance;
}

const AnimationDesign& ExplosionState_Burning::Design() const
{
    return burning;
}

// Alpha ColourFraction(96) is 96.5 / 255, about 0.378; truncated after multiplying by 255 it gives
// back byte 96, the 38 % of the header.
void ExplosionState_Burning::Draw(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawSpriteStyled(
        missile, view, scrollX,
        lumora::RenderStyleColoured(ColourFraction(10), ColourFraction(5), 0.0f, ColourFraction(96)));
}

ExplosionState_ExplosionRock& ExplosionState_ExplosionRock::Instance()
{
    static ExplosionState_ExplosionRock instance;
    return instance;
}

const AnimationDesign& ExplosionState_ExplosionRock::Design() const
{
    return rockBurst;
}
