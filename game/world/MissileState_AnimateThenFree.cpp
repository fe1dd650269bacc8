// The animate-then-free missile states' shared frame.
#include "game/world/MissileState_AnimateThenFree.h"

#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"

void MissileState_AnimateThenFree::Enter(Missile& missile)
{
    const AnimationDesign& design = Design();
    // The sprite set is left as launched when the row holds keepSpriteSet.
    missile.frame = design.firstFrame;
    if (design.spriteSet != keepSpriteSet)
        missile.spriteSet = design.spriteSet;
}

void MissileState_AnimateThenFree::Update(Missile& missile)
{
    const AnimationDesign& design = Design();
    // AnimateForward always runs first, so the frame advances every update; the playfield test
    // runs only when the animation has not yet ended.
    if (AnimateForward(missile, Step(missile), design.lastFrame) ||
        (design.freeOffPlayfield && !IsInPlayfield(missile)))
    {
        missile.Free();
        // Returns at once, so a freed missile is neither steered nor moved.
        return;
    }
    Steer(missile);
    // A missile whose row has moves false stays where its parent puts it.
    if (design.moves)
        missile.Move();
}

void MissileState_AnimateThenFree::DrawLights(Missile& missile, lumora::IView& view, float scrollX)
{
    // A row with a null light draws nothing here.
    if (const auto lights = Design().lights)
        lights(missile, view, scrollX);
}

float MissileState_AnimateThenFree::Step(Missile&) const
{
    return Design().step;
}
