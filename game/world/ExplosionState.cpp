// The explosion states.
#include "game/world/ExplosionState.h"

#include "engine/graphics/RenderStyle.h"
#include "game/assets/GameResources.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"

namespace
{
constexpr SpriteSetId spriteExplosionSmall = SpriteExplSmall;
constexpr SpriteSetId spriteExplosionRock = SpriteExplMedium;

// Moves, then animates; the missile is freed on the last frame.
void MoveAndAnimate(Missile& missile, float step, float lastFrame)
{
    missile.Move();
    if (AnimateForward(missile, step, lastFrame))
        missile.Free();
}
} // namespace

void ExplosionState_Exploding::Enter(Missile& missile)
{
    missile.frame = 0.0f;
    missile.spriteSet = spriteExplosionSmall;
}

void ExplosionState_Exploding::Update(Missile& missile)
{
    MoveAndAnimate(missile, 0.5f, 30.0f);
}

void ExplosionState_Exploding::DrawLights(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawExplosionLightA(missile, view, scrollX, 1.0f);
}

void ExplosionState_Burning::Enter(Missile& missile)
{
    missile.frame = 10.0f;
    missile.spriteSet = spriteExplosionSmall;
}

void ExplosionState_Burning::Update(Missile& missile)
{
    MoveAndAnimate(missile, 0.25f, 30.0f);
}

void ExplosionState_Burning::Draw(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawSpriteStyled(
        missile, view, scrollX,
        lumora::RenderStyleColoured(ColourFraction(10), ColourFraction(5), 0.0f, ColourFraction(96)));
}

void ExplosionState_ExplosionRock::Enter(Missile& missile)
{
    missile.frame = 0.0f;
    missile.spriteSet = spriteExplosionRock;
}

void ExplosionState_ExplosionRock::Update(Missile& missile)
{
    MoveAndAnimate(missile, 0.5f, 45.0f);
}

void ExplosionState_ExplosionRock::DrawLights(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawExplosionLightA(missile, view, scrollX, 1.5f);
}
