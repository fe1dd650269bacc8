// The ship's shots: bullet, muzzle flash, spent-shot burst and the splitting bomb.
#include "game/world/PlayerShotState.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "game/assets/GameResources.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"
#include "game/world/Player.h"
#include "game/world/WorldContext.h"

#include <algorithm>

namespace
{
// The guns sit this far above the ship's centre.
constexpr float gunOffsetY = 48.0f;

float GameSpeed(const Missile& missile)
{
    return missile.GetWorld().GetDifficulty().gameSpeed;
}

void PlayShotSound(const Missile& missile, unsigned int channel, unsigned int soundId, float volume,
                   float pitch)
{
    if (lumora::ISoundPlayer* player = missile.GetWorld().GetServices().GetSoundPlayer())
        player->PlaySound(channel, soundId, volume, pitch);
}

void PlaceAtGuns(Missile& missile)
{
    if (missile.parent == nullptr)
        return;
    missile.x = missile.parent->x;
    missile.y = missile.parent->y - gunOffsetY;
}

// Bullet and bomb leave the guns straight up at speed x gameSpeed.
void FireFromGuns(Missile& missile, SpriteSetId spriteSet, float speed)
{
    PlaceAtGuns(missile);
    missile.spriteSet = spriteSet;
    missile.frame = 3.0f;
    missile.vx = 0.0f;
    missile.vy = -speed * GameSpeed(missile);
}

// One piece of a splitting bomb: sideways at dirX, a share of the bomb's climb and of its power.
struct SubBomb
{
    float dirX;
    float vyFactor;
    float powerFactor;
};
constexpr SubBomb subBombs[] = {
    {-0.25f, 0.6f, 0.15f}, {-0.125f, 0.85f, 0.2f}, {0.125f, 0.85f, 0.2f}, {0.25f, 0.6f, 0.15f}};

// The flash is carried by the ship, which places it at the guns every frame.
const AnimationDesign muzzleFlash = {
    SpritePlayershotBlast, 9.0f, 0.5f, 12.0f, false, false, &DrawBlueShotLight,
};
const AnimationDesign spentShot = {SpritePlayershotBlast, 9.0f, 0.5f, 22.0f, false, true, &DrawBlueShotLight};
} // namespace

void PlayerShotState_TwinBullet::Enter(Missile& missile)
{
    if (Player* ship = dynamic_cast<Player*>(missile.parent))
        PlayShotSound(missile, ship->index, SoundPlayerShot, 25.0f, 1.0f);
    FireFromGuns(missile, SpritePlayerShot, 24.0f);
}

void PlayerShotState_TwinBullet::Update(Missile& missile)
{
    if (missile.GetWorld().GetFrameCount() % 2 == 0)
        missile.frame = static_cast<int>(missile.frame) == 2 ? 3.0f : 2.0f;
    missile.Move();
    if (missile.y < -120.0f)
        missile.Free();
}

void PlayerShotState_TwinBullet::DrawLights(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawBlueShotLight(missile, view, scrollX);
}

void PlayerShotState_TwinBullet::OnCollision(Missile& missile, Entity& other, float)
{
    // A bullet is spent by its first hit, whatever the damage it took.
    if (other.IsCollidable())
        missile.SetState(PlayerShotState_TwinBulletExplosion::Instance());
    else
        missile.Free();
}

const AnimationDesign& PlayerShotState_MuzzleFlash::Design() const
{
    return muzzleFlash;
}

void PlayerShotState_MuzzleFlash::Enter(Missile& missile)
{
    MissileState_AnimateThenFree::Enter(missile);
    Steer(missile);
}

void PlayerShotState_MuzzleFlash::Steer(Missile& missile) const
{
    if (missile.parent == nullptr)
        return;
    PlaceAtGuns(missile);
    missile.vx = missile.parent->vx;
    missile.vy = missile.parent->vy;
}

const AnimationDesign& PlayerShotState_TwinBulletExplosion::Design() const
{
    return spentShot;
}

void PlayerShotState_TwinBulletExplosion::Enter(Missile& missile)
{
    MissileState_AnimateThenFree::Enter(missile);
    if (missile.vy >= 0.0f)
    {
        const float limit = 24.0f * GameSpeed(missile) * 0.25f;
        missile.ClampVelocity(limit, limit);
    }
    else
    {
        // Knocked back off what it hit.
        missile.vx = -missile.vx * 0.25f;
        missile.vy = -missile.vy * 0.25f;
    }
    PlayShotSound(missile, 3, SoundPlasmaHit, 25.0f, 1.0f);
}

void PlayerShotState_Blast::Enter(Missile& missile)
{
    FireFromGuns(missile, SpritePlayershotBlast, 20.0f);
}

void PlayerShotState_Blast::Update(Missile& missile)
{
    missile.scale = std::max(2.0f * missile.timer / maxPower, 0.75f);
    if (!IsInPlayfield(missile))
    {
        missile.Free();
        return;
    }
    missile.frame = 3.0f + static_cast<float>(missile.GetWorld().GetFrameCount() % 6);
    missile.Move();
}

void PlayerShotState_Blast::DrawLights(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawBlueShotLight(missile, view, scrollX);
}

float PlayerShotState_Blast::GetDamage(Missile& missile)
{
    return missile.timer;
}

void PlayerShotState_Blast::OnCollision(Missile& missile, Entity&, float damage)
{
    if (missile.timer <= damage)
    {
        missile.SetState(PlayerShotState_TwinBulletExplosion::Instance());
        return;
    }
    missile.timer -= damage;
    if (missile.timer * 0.15f <= 100.0f)
        return;

    // Strong enough to split: four sub-bombs fan out, and the bomb carries on with less power. A full pool
    // launches fewer pieces but the bomb is weakened all the same.
    const float gameSpeed = GameSpeed(missile);
    const float power = missile.timer;
    MissileManager& pool = missile.GetWorld().GetPlayerMissiles();
    for (const SubBomb& piece : subBombs)
    {
        Missile* sub = pool.FindFree();
        if (sub == nullptr)
            continue;
        Launch(*sub, missile.parent != nullptr ? *missile.parent : missile, Instance());
        sub->parent = missile.parent;
        sub->vx = 20.0f * gameSpeed * piece.dirX;
        sub->vy = missile.vy * piece.vyFactor;
        sub->x = missile.x;
        sub->y = missile.y;
        sub->timer = power * piece.powerFactor;
    }
    missile.timer = power * 0.3f;
    missile.vx = 0.0f;
    missile.vy = -20.0f * gameSpeed;
}
