// The shared shape of the short-lived missiles (explosions, bursts, flashes, sparks, fire): they play an
// animation forward once and free their slot on its last frame.
#pragma once

#include "game/world/MissileState.h"

// One such missile's animation, in a table row. Steps are frames per game frame.
struct AnimationDesign
{
    // The sprite set shown, or keepSpriteSet to keep the one it has.
    int spriteSet;
    float firstFrame;
    float step;
    float lastFrame;
    // Freed as soon as it leaves the playfield, before its animation ends.
    bool freeOffPlayfield;
    // False for a missile its parent carries: it never moves on its own.
    bool moves;
    // Its light, or nullptr for none.
    void (*lights)(Entity&, lumora::IView&, float);
};

constexpr int keepSpriteSet = -1;

class MissileState_AnimateThenFree : public MissileState
{
public:
    // Shows the first frame of the row's sprite set.
    void Enter(Missile& missile) override;
    // Advances the animation; frees the missile on the last frame, else steers and moves it.
    void Update(Missile& missile) override;
    void DrawLights(Missile& missile, lumora::IView& view, float scrollX) override;

protected:
    virtual const AnimationDesign& Design() const = 0;
    // The animation's step this frame: the row's, unless a state paces it itself.
    virtual float Step(Missile&) const;
    // What a live missile does each frame before it moves: nothing by default.
    virtual void Steer(Missile&) const {}
};
