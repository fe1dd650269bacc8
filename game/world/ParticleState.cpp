// The particle states.
#include "game/world/ParticleState.h"

#include "engine/collision/ICollisionChecker.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/resources/ISpriteResource.h"
#include "game/assets/GameResources.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"
#include "game/world/WorldContext.h"
#include "game/world/WorldTiming.h"

#include <cmath>

namespace
{
constexpr SpriteSetId spriteFireball = SpriteFireballTiny;
constexpr SpriteSetId spriteShrapnel = SpriteShrapnel;
constexpr SpriteSetId spriteRocks = SpriteRocks;
constexpr SpriteSetId spriteJet = SpritePlayerJet;
constexpr SpriteSetId spriteFireworkGreen = SpritePlasmaShot;
// SetRandomDirection uses this to turn a fraction of a full turn into radians.
constexpr float degreesToRadians = 3.14159265358979f / 180.0f;

// Fire burns out, or leaves the playfield, and is gone; exhaust likewise, at the pace the ship sets.
const AnimationDesign fireball = {spriteFireball, 0.0f, 0.25f, 30.0f, true, true, &DrawFireballLight};
// Same sprite and light as the tiny fireball, differing only in its third field, 0.5 instead of
// 0.25; ParticleState_ShrapnelExplosion uses this design.
const AnimationDesign shrapnelFireball = {spriteFireball, 0.0f, 0.5f, 30.0f, true, true, &DrawFireballLight};
const AnimationDesign jet = {spriteJet, 0.0f, 0.0f, 23.0f, true, true, &DrawJetLight};
// Of the four designs here, only this one has a nonzero second field, false as its first flag and
// no light callback; ParticleState_Firework::DrawLights picks the light itself.
const AnimationDesign firework = {spriteFireworkGreen, 9.0f, 0.25f, 22.0f, false, true, nullptr};

// Particles draw from the shrapnel pool's generator, in the order the states list them.
float Random(const Missile& missile)
{
    return missile.GetWorld().GetShrapnel().GetRandom().Range(0.0f, 1.0f);
}

float GameSpeed(const Missile& missile)
{
    return missile.GetWorld().GetDifficulty().gameSpeed;
}

// Without a parent the missile keeps whatever position it already had; InheritVelocity likewise
// leaves velocity alone then.
void PlaceOnParent(Missile& missile)
{
    if (missile.parent != nullptr)
    {
        missile.x = missile.parent->x;
        missile.y = missile.parent->y;
    }
}

// A random direction (0 degrees up, clockwise) at the given speed.
void SetRandomDirection(Missile& missile, float r, float speed)
{
    // r is a fraction of a full turn. r 0.25 gives 90 degrees, so vx = speed and vy = 0, straight
    // right. r 0 gives vy = -speed, straight up, since y grows downwards.
    const float angle = r * 360.0f * degreesToRadians;
    missile.vx = std::sin(angle) * speed;
    missile.vy = -std::cos(angle) * speed;
}

void InheritVelocity(Missile& missile)
{
    if (missile.parent != nullptr)
    {
        missile.vx += missile.parent->vx;
        missile.vy += missile.parent->vy;
    }
}

// Advances an animation that loops within a block of frames, such as one kind of spinning debris.
void SpinInBlock(Missile& missile, float blockSize)
{
    // The block start is the frame rounded down to a multiple of blockSize. Frame 37 with blocks
    // of 16 gives block 32, so the piece loops over frames 32 to 47 at a quarter frame per update.
    const float block = std::floor(missile.frame / blockSize) * blockSize;
    // When AnimateForward reports that the block's last frame is reached, the frame goes back to
    // the block's start instead of running into the next block.
    if (AnimateForward(missile, 0.25f, block + blockSize - 1.0f))
        missile.frame = block;
}

// Debris thrown from its parent: a random frame of frameCount, a random direction at minSpeed plus up to
// extraSpeed (both x gameSpeed), on top of the parent's own velocity.
void Fling(Missile& missile, SpriteSetId spriteSet, float frameCount, float minSpeed, float extraSpeed)
{
    // Three random draws follow in a fixed order (frame, speed, direction), so the pool
    // generator's sequence is the same for the same launches.
    PlaceOnParent(missile);
    missile.spriteSet = spriteSet;
    missile.frame = frameCount * Random(missile);
    // Fireball example: minSpeed 3 and extraSpeed 3 at gameSpeed 1 give a speed from 3 up to 6.
    const float speed = minSpeed * GameSpeed(missile) + Random(missile) * extraSpeed * GameSpeed(missile);
    SetRandomDirection(missile, Random(missile), speed);
    InheritVelocity(missile);
}

// Debris spins in its block of frames as it flies, and is gone once it leaves the playfield.
void Tumble(Missile& missile, float blockSize)
{
    // The piece is freed before it spins or moves, so a freed missile is not moved again this
    // update.
    if (!IsInPlayfield(missile))
    {
        missile.Free();
        return;
    }
    SpinInBlock(missile, blockSize);
    missile.Move();
}
} // namespace

void ParticleState_FireballTiny::Enter(Missile& missile)
{
    // Base set-up runs first; Fling then sets place, sprite set, frame and motion from the parent.
    MissileState_AnimateThenFree::Enter(missile);
    // A random start frame, so that the fireballs of one burst do not pulse as one.
    Fling(missile, spriteFireball, 10.0f, 3.0f, 3.0f);
}

const AnimationDesign& ParticleState_FireballTiny::Design() const
{
    return fireball;
}

void ParticleState_ShrapnelExplosion::Enter(Missile& missile)
{
    // Calls the grandparent's Enter directly and skips the tiny fireball's Fling, so the burst
    // keeps the shrapnel's place instead of taking the parent's, and gets no new random frame or
    // direction.
    MissileState_AnimateThenFree::Enter(missile);
}

const AnimationDesign& ParticleState_ShrapnelExplosion::Design() const
{
    return shrapnelFireball;
}

void ParticleState_Shrapnel::Enter(Missile& missile)
{
    // 48 frames in blocks of 16 (see Update) give three kinds of spinning piece; speed is 2 to 12
    // times gameSpeed.
    Fling(missile, spriteShrapnel, 48.0f, 2.0f, 10.0f);
    missile.timer = 2.5f;
}

void ParticleState_Shrapnel::Update(Missile& missile)
{
    // The timer set on entry (2.5 here, 1 to 3 for ship-shaped pieces) runs down here; when
    // CountDown returns true, the piece bursts instead of moving that frame.
    if (CountDown(missile.timer))
    {
        missile.SetState(ParticleState_ShrapnelExplosion::Instance());
        return;
    }
    Tumble(missile, 16.0f);
}

void ParticleState_Shrapnel::OnCollision(Missile& missile, Entity&, float)
{
    // Any collision bursts the piece, whatever the damage.
    missile.SetState(ParticleState_ShrapnelExplosion::Instance());
}

void ParticleState_ShrapnelShipShaped::Enter(Missile& missile)
{
    // Does not call the parent class's Enter, so position, timer and velocity are all set here.
    // Without a parent the missile is returned unchanged.
    Entity* parent = missile.parent;
    if (parent == nullptr)
        return;
    missile.spriteSet = spriteShrapnel;
    missile.frame = 48.0f * Random(missile);

    WorldContext& world = missile.GetWorld();
    lumora::ISpriteResource* sprites = world.GetServices().GetSpriteResource();
    lumora::ICollisionChecker* checker = world.GetCollisionChecker();
    const int parentSet = parent->GetSpriteSet();
    const int parentFrame = static_cast<int>(parent->GetFrame());
    const float parentScale = parent->GetScale();
    const float w =
        sprites != nullptr ? static_cast<float>(sprites->GetSpriteWidth(parentSet, parentFrame)) : 0.0f;
    const float h =
        sprites != nullptr ? static_cast<float>(sprites->GetSpriteHeight(parentSet, parentFrame)) : 0.0f;
    // A missing sprite resource gives width and height 0, so it lands here too; hx and hy are read
    // only after this check.
    if (checker == nullptr || w <= 0.0f || h <= 0.0f)
    {
        // No outline to place the piece on.
        missile.Free();
        return;
    }
    const float hx = static_cast<float>(sprites->GetHandleX(parentSet, parentFrame));
    const float hy = static_cast<float>(sprites->GetHandleY(parentSet, parentFrame));

    bool onSprite = false;
    float ox = 0.0f;
    float oy = 0.0f;
    // Up to candidatePoints (5) random points inside the parent's sprite rectangle are tried,
    // measured from its handle and scaled, until the collision checker says one lies on the
    // sprite's own pixels.
    for (int attempt = 0; attempt < candidatePoints && !onSprite; ++attempt)
    {
        ox = (Random(missile) * w - hx) * parentScale;
        oy = (Random(missile) * h - hy) * parentScale;
        missile.x = parent->x + ox;
        missile.y = parent->y + oy;
        // The lifetime, 1 to 3, is drawn on the first try only, so each later try draws just two
        // numbers.
        if (attempt == 0)
            missile.timer = 2.0f * Random(missile) + 1.0f;
        onSprite = checker->PointInSprite(parentSet, parentFrame, parentScale, ox, oy);
    }
    // If all five tries miss the sprite's shape, the piece is dropped rather than placed off it.
    if (!onSprite)
    {
        missile.Free();
        return;
    }
    // Velocity is the offset as a fraction of the sprite size times gameSpeed, since the 2 and 0.5
    // cancel. A point a quarter width right of the handle at gameSpeed 1 gets vx 0.25, so the
    // pieces spread out from the handle.
    missile.vx = (ox / w) * 2.0f * 0.5f * GameSpeed(missile);
    missile.vy = (oy / h) * 2.0f * 0.5f * GameSpeed(missile);
    InheritVelocity(missile);
}

void ParticleState_RockShrapnel::Enter(Missile& missile)
{
    // 160 frames in blocks of 80 give two kinds of tumbling rock, at 0.5 to 3 times gameSpeed.
    Fling(missile, spriteRocks, 160.0f, 0.5f, 2.5f);
    missile.scale = 0.6f;
    // A lifetime of 1.5 to 5.
    missile.timer = 1.5f + 3.5f * Random(missile);
}

void ParticleState_RockShrapnel::Update(Missile& missile)
{
    // Scale follows the remaining time and replaces the 0.6 from Enter on the first update. Timer
    // 5 gives 0.6 and timer 2.5 gives 0.3, so rocks shrink towards 0 as they age.
    missile.scale = missile.timer * 0.6f / 5.0f;
    if (CountDown(missile.timer))
    {
        missile.Free();
        return;
    }
    Tumble(missile, 80.0f);
}

void ParticleState_RockShrapnel::Draw(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawSpriteStyled(
        missile, view, scrollX,
        lumora::RenderStyleColoured(ColourFraction(128), ColourFraction(80), ColourFraction(32), 1.0f));
}

void ParticleState_RockShrapnel::OnCollision(Missile& missile, Entity&, float)
{
    missile.SetState(ParticleState_ShrapnelExplosion::Instance());
    // The fireball takes full scale, whatever size the rock had shrunk to.
    missile.scale = 1.0f;
}

void ParticleState_PlayerJet::Enter(Missile& missile)
{
    if (missile.parent != nullptr)
    {
        missile.x = missile.parent->x;
        // The jet starts 46 below the parent's centre with the parent's velocity.
        // Player::LaunchJets then overrides place, vertical speed, frame and timer right after
        // Launch.
        missile.y = missile.parent->y + 46.0f;
        missile.vx = missile.parent->vx;
        missile.vy = missile.parent->vy;
    }
    MissileState_AnimateThenFree::Enter(missile);
}

const AnimationDesign& ParticleState_PlayerJet::Design() const
{
    return jet;
}

// The timer is the animation step here.
float ParticleState_PlayerJet::Step(Missile& missile) const
{
    // Player::LaunchJets sets this to 2 to 3, higher with stronger jets, so hard forward thrust
    // animates the exhaust faster.
    return missile.timer;
}

// The flame follows the ship sideways.
void ParticleState_PlayerJet::Steer(Missile& missile) const
{
    // Only vx follows the ship; vy keeps the extra downward speed that LaunchJets gave.
    if (missile.parent != nullptr)
        missile.vx = missile.parent->vx;
}

const AnimationDesign& ParticleState_Firework::Design() const
{
    return firework;
}

// Sparks fall.
void ParticleState_Firework::Steer(Missile& missile) const
{
    // vy grows by 0.1 on every call, so the fall speeds up steadily.
    missile.vy += 0.1f;
}

void ParticleState_Firework::DrawLights(Missile& missile, lumora::IView& view, float scrollX)
{
    // Any sprite set other than the green one gets the orange light.
    if (missile.spriteSet == spriteFireworkGreen)
        DrawGreenLight(missile, view, scrollX);
    else
        DrawOrangeLight(missile, view, scrollX);
}
