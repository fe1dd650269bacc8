// The ship's states: fly-in, play, explosion with respawn, and the fly-away at the level's end.
#include "game/world/PlayerState.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "game/assets/GameResources.h"
#include "game/world/EntityHelpers.h"
#include "game/world/ParticleState.h"
#include "game/world/Player.h"
#include "game/world/WorldContext.h"

#include <algorithm>

namespace
{
// The ship is kept this far inside the playfield's edges.
constexpr float edgeMargin = 50.0f;
// Frames the camera takes to settle after the ship explodes: the explosion's length less a little.
constexpr std::uint32_t explosionEaseFrames = 2 * 45 - 4;
constexpr std::uint32_t spinOffEaseFrames = 180;

float Thrust(const Player& player)
{
    return player.GetWorld().GetDifficulty().playerThrust;
}

// Out of play: the ship's own sprite again, for the lives row.
void TakeOutOfPlay(Player& player)
{
    player.frame = 0.0f;
    player.spriteSet = SpritePlayerShip;
    player.SetState(PlayerState_NotInUse::Instance());
}
} // namespace

void PlayerState::Draw(Player& player, lumora::IView& view, float scrollX)
{
    DrawSprite(player, view, scrollX);
}

void PlayerState_Spawning::Enter(Player& player)
{
    player.PrepareSpawn();
}

void PlayerState_Spawning::Update(Player& player)
{
    const float thrust = Thrust(player);
    player.ReadControls(true);
    // The climb is fixed; only sideways steering takes effect.
    player.vy = -10.0f * thrust;
    player.Bank();
    player.Move();
    if (player.y <= playfieldHeight - 150.0f * thrust)
        player.SetState(PlayerState_Alive::Instance());
}

void PlayerState_Alive::Update(Player& player)
{
    player.ReadControls(false);
    player.Bank();
    player.UpdateHitFlash();
    player.Move();
    if (player.x < edgeMargin)
    {
        player.x = edgeMargin;
        player.vx = 0.0f;
    }
    if (player.y < edgeMargin)
        player.y = edgeMargin;
    if (player.x > playfieldWidth - edgeMargin)
    {
        player.x = playfieldWidth - edgeMargin;
        player.vx = 0.0f;
    }
    if (player.y > playfieldHeight - edgeMargin)
        player.y = playfieldHeight - edgeMargin;
}

void PlayerState_Alive::DrawLights(Player& player, lumora::IView& view, float scrollX)
{
    if (player.hitFlash <= 0.0f)
        return;
    const float x = player.x - scrollX;
    const lumora::Colour centre = ScaleColour(lumora::Colour(0x20, 0x80, 0xA0), player.hitFlash);
    const lumora::Colour edge = ScaleColour(centre, 2.5f);
    view.DrawDiscAdditive(x, player.y, player.hitFlash * 32.0f / 100.0f + 88.0f, centre, edge);
    // A tighter shell over the ship, lit and then filled.
    const float shell = 84.0f - player.hitFlash * 8.0f / 100.0f;
    view.DrawDiscAdditive(x, player.y, shell, centre, edge);
    const std::uint8_t alpha = static_cast<std::uint8_t>(std::min(player.hitFlash * 0.6f, 255.0f));
    view.DrawDisc(x, player.y, shell, lumora::Colour(0x20, 0x80, 0xA0, 0),
                  lumora::Colour(0x40, 0xC0, 0xFF, alpha));
}

void PlayerState_Exploding::Enter(Player& player)
{
    player.vx = 0.0f;
    player.vy = 0.0f;
    // The ship-shaped pieces are cut from the ship's sprite, so they go before the sprite changes.
    SpawnBurst(player, 21.0f, ParticleState_Shrapnel::Instance());
    SpawnBurst(player, 31.0f, ParticleState_FireballTiny::Instance());
    SpawnBurst(player, 31.0f, ParticleState_ShrapnelShipShaped::Instance());
    player.spriteSet = SpritePlayerExplosion;
    player.frame = 0.0f;
    if (lumora::ISoundPlayer* sound = player.GetWorld().GetServices().GetSoundPlayer())
        sound->PlaySound(2, SoundExplMedium, 50.0f, 1.0f);
    player.GetWorld().SetScrollEaseFrames(explosionEaseFrames);
}

void PlayerState_Exploding::Update(Player& player)
{
    if (!AnimateForward(player, 0.5f, 45.0f))
        return;
    if (player.lives < 2)
    {
        player.lives = 0;
        TakeOutOfPlay(player);
        return;
    }
    --player.lives;
    if (player.levelOver)
        TakeOutOfPlay(player);
    else
        player.SetState(PlayerState_Spawning::Instance());
}

void PlayerState_Exploding::DrawLights(Player& player, lumora::IView& view, float scrollX)
{
    DrawExplosionLightB(player, view, scrollX);
}

void PlayerState_SpinOff::Update(Player& player)
{
    const float thrust = Thrust(player);
    player.Decelerate(thrust, 0.0f);
    player.vy -= 0.85f;
    player.ClampVelocity(10.0f * thrust, 18.0f);
    player.Bank();
    player.rollFrames = Player::fullRollFrames;
    player.Move();
    // Out of sight it stays present, so the game's end reports the level as ended with a ship alive; the
    // camera eases slowly meanwhile.
    if (!IsInPlayfield(player))
        player.GetWorld().SetScrollEaseFrames(spinOffEaseFrames);
}
