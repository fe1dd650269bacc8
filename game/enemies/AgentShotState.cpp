// Enemy plasma: flight, homing, splashes and the muzzle flash.
#include "game/enemies/AgentShotState.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "engine/system/AngleHelpers.h"
#include "game/assets/GameResources.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/Difficulty.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"
#include "game/world/PlayerManager.h"

#include <cmath>

// What distinguishes the plain bullet from the mini one.
struct PlasmaBulletDesign
{
    // Pitch of the firing sound.
    float pitch;
    // Frames of its looping animation per game frame.
    float animationStep;
    // Draws the bullet's light in DrawLights.
    void (*lights)(Entity&, lumora::IView&, float);
    float mass;
    // Before the difficulty's enemyShotDamage.
    float damage;
};

namespace
{
// Headings in this file are kept in degrees because NormaliseAngle and TurnTowards take degrees.
// This converts for the trigonometry.
constexpr float degreesToRadians = 3.14159265358979f / 180.0f;
// A flying bullet loops over frames 3 to 9. A splash plays frames 9 to 22, and the muzzle flash
// plays frames 6 to 9.
constexpr float loopFirst = 3.0f;
constexpr float loopLast = 9.0f;
constexpr float splashFirst = 9.0f;
constexpr float splashLast = 22.0f;
// The homing bullet's gain in speed per frame and its turn per frame in degrees, both x gameSpeed.
constexpr float homingAcceleration = 0.2f;
constexpr float homingTurnRate = 0.7f;

// The mini bullet steps a whole frame per update, so its loop runs twice as fast as the plain
// bullet's. It also has a higher pitch, less mass and less base damage.
const PlasmaBulletDesign plasmaBullet = {1.0f, 0.5f, &DrawGreenLight, 100.0f, 35.0f};
const PlasmaBulletDesign miniPlasmaBullet = {1.2f, 1.0f, &DrawSoftLight, 75.0f, 20.0f};

// A splash keeps the sprite set of the bullet it was; the homing bullet's glows orange.
const AnimationDesign greenSplash = {
    keepSpriteSet, splashFirst, 0.5f, splashLast, false, true, &DrawGreenLight,
};
const AnimationDesign orangeSplash = {
    keepSpriteSet, splashFirst, 0.5f, splashLast, false, true, &DrawOrangeLight,
};
const AnimationDesign muzzleFlash = {SpritePlasmaShot, 6.0f, 1.0f, loopLast, false, true, &DrawGreenLight};

void PlaceAtParent(Missile& missile)
{
    // Without a parent, the missile keeps whatever position it already had.
    if (missile.parent != nullptr)
    {
        missile.x = missile.parent->x;
        missile.y = missile.parent->y;
    }
}

void Free(Missile& missile)
{
    missile.SetState(MissileState_NotInUse::Instance());
}

// Every bullet starts at its launcher, on the first frame of its loop, with its sound.
void Fire(Missile& missile, SpriteSetId spriteSet, SoundId sound, float pitch)
{
    PlaceAtParent(missile);
    missile.spriteSet = spriteSet;
    missile.frame = loopFirst;
    // Channel 3 and volume 20 are shared by every bullet's firing sound. Rebound plays the hit
    // sound on the same channel.
    PlayEnemySound(missile, 3, sound, 20.0f, pitch);
}

// Every bullet's animation loops while it flies; false when it has left the playfield and is freed.
bool AnimateLoop(Missile& missile, float step)
{
    // The check comes first, so a bullet that has left the playfield is freed without animating.
    // The caller then skips Move.
    if (!IsInPlayfield(missile))
    {
        Free(missile);
        return false;
    }
    if (AnimateForward(missile, step, loopLast))
        missile.frame = loopFirst;
    return true;
}

// A splash bounces back off what it was fired at, at a share of the bullet's speed, with the hit's sound.
void Rebound(Missile& missile, float share, float pitch)
{
    // Reversing both components sends the splash back along its path. For example, vx 4 with a
    // share of 0.5 becomes -2.
    missile.vx = -missile.vx * share;
    missile.vy = -missile.vy * share;
    PlayEnemySound(missile, 3, SoundPlasmaHit, 25.0f, pitch);
}

void Splash(Missile& missile, Entity& other, MissileState& splash)
{
    // A target that can be hit turns the bullet into its splash. Anything else frees it at once,
    // with no splash or sound.
    if (other.IsCollidable())
        missile.SetState(splash);
    else
        Free(missile);
}
} // namespace

const PlasmaBulletDesign& AgentShotState_PlasmaBullet::Design() const
{
    return plasmaBullet;
}

void AgentShotState_PlasmaBullet::Enter(Missile& missile)
{
    Fire(missile, SpritePlasmaShot, SoundPlasma, Design().pitch);
}

void AgentShotState_PlasmaBullet::Update(Missile& missile)
{
    if (AnimateLoop(missile, Design().animationStep))
        missile.Move();
}

void AgentShotState_PlasmaBullet::DrawLights(Missile& missile, lumora::IView& view, float scrollX)
{
    Design().lights(missile, view, scrollX);
}

void AgentShotState_PlasmaBullet::OnCollision(Missile& missile, Entity& other, float)
{
    Splash(missile, other, AgentShotState_PlasmaBulletExplosion::Instance());
}

float AgentShotState_PlasmaBullet::GetMass()
{
    return Design().mass;
}

float AgentShotState_PlasmaBullet::GetDamage(Missile& missile)
{
    // Base damage times the difficulty's factor. For example, enemyShotDamage 1.5 gives 52.5 for
    // the plain bullet and 30 for the mini.
    return Design().damage * EnemyDifficulty(missile).enemyShotDamage;
}

const PlasmaBulletDesign& AgentShotState_MiniPlasmaBullet::Design() const
{
    // Only the design numbers differ, so the mini bullet flies, splashes and is freed exactly like
    // the plain one.
    return miniPlasmaBullet;
}

void AgentShotState_PlasmaBulletHoming::Enter(Missile& missile)
{
    Fire(missile, SpritePlasmaShotHoming, SoundMissile, 1.0f);
}

void AgentShotState_PlasmaBulletHoming::Update(Missile& missile)
{
    if (!AnimateLoop(missile, 0.5f))
        return;

    WorldContext& world = missile.GetWorld();
    const float a = world.GetDifficulty().gameSpeed;
    // The heading is measured clockwise from straight up, with screen y pointing down. Moving up
    // (vy < 0) gives 0, and moving right gives 90.
    float heading = std::atan2(missile.vx, -missile.vy) / degreesToRadians;
    // Speed grows every frame whether or not the bullet steers. For example, speed 5 at gameSpeed
    // 1 becomes 5.2.
    const float speed = std::sqrt(missile.vx * missile.vx + missile.vy * missile.vy) + homingAcceleration * a;

    Player& ship = world.GetPlayers().GetPlayer(0);
    const bool steering = ship.IsCollidable();
    // When the ship cannot be hit, the heading is kept and only the speed changes.
    if (steering)
    {
        const float wanted =
            lumora::NormaliseAngle(std::atan2(ship.x - missile.x, -(ship.y - missile.y)) / degreesToRadians);
        // Both angles are normalised before TurnTowards, so they are compared in the same range.
        heading = lumora::NormaliseAngle(heading);
        lumora::TurnTowards(heading, wanted, homingTurnRate * a);
    }
    // Rebuilds the velocity from the new heading and speed, the inverse of the atan2 above.
    missile.vx = std::sin(heading * degreesToRadians) * speed;
    missile.vy = -std::cos(heading * degreesToRadians) * speed;
    missile.Move();

    if (steering)
    {
        const float dx = ship.x - missile.x;
        const float dy = ship.y - missile.y;
        // Closeness is 1 at the ship and 0 at one view height away. For example, at 150 pixels in
        // a 600-high view it is 0.75, which gives volume 11.25 on channel 2. Farther away it goes
        // negative and no sound plays.
        const float closeness = 1.0f - std::sqrt(dx * dx + dy * dy) / world.GetViewHeight();
        lumora::ISoundPlayer* sound = world.GetServices().GetSoundPlayer();
        if (closeness > 0.0f && sound != nullptr)
            sound->PlayLoop(2, SoundMissileFlight, 15.0f * closeness, 1.0f);
    }
}

void AgentShotState_PlasmaBulletHoming::DrawLights(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawOrangeLight(missile, view, scrollX);
}

void AgentShotState_PlasmaBulletHoming::OnCollision(Missile& missile, Entity& other, float)
{
    Splash(missile, other, AgentShotState_PlasmaBulletHomingExplosion::Instance());
}

float AgentShotState_PlasmaBulletHoming::GetDamage(Missile& missile)
{
    // The homing bullet ignores the design table; its base damage of 60 is scaled like the others.
    return 60.0f * EnemyDifficulty(missile).enemyShotDamage;
}

const AnimationDesign& AgentShotState_PlasmaBulletExplosion::Design() const
{
    return greenSplash;
}

void AgentShotState_PlasmaBulletExplosion::Enter(Missile& missile)
{
    // The base Enter starts the splash animation first, and then the velocity is reversed at half
    // speed with the hit sound at pitch 1.0.
    MissileState_AnimateThenFree::Enter(missile);
    Rebound(missile, 0.5f, 1.0f);
}

const AnimationDesign& AgentShotState_PlasmaBulletHomingExplosion::Design() const
{
    return orangeSplash;
}

void AgentShotState_PlasmaBulletHomingExplosion::Enter(Missile& missile)
{
    MissileState_AnimateThenFree::Enter(missile);
    // The homing splash bounces back at a quarter of its speed, and its hit sound plays lower at
    // pitch 0.8.
    Rebound(missile, 0.25f, 0.8f);
}

const AnimationDesign& AgentShotState_PlasmaBulletMuzzleFlash::Design() const
{
    return muzzleFlash;
}

void AgentShotState_PlasmaBulletMuzzleFlash::Enter(Missile& missile)
{
    MissileState_AnimateThenFree::Enter(missile);
    // Enlarged to 1.8 times after the base Enter has started the animation.
    missile.scale = 1.8f;
}
