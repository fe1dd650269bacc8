// The collectable states.
#include "game/world/CollectableState.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "game/assets/GameResources.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"
#include "game/world/PlayerManager.h"
#include "game/world/WorldContext.h"
#include "game/world/WorldTiming.h"

#include <cmath>

namespace
{
constexpr SpriteSetId spriteEnergyPod = SpriteEnergyPod;
// Collection sounds always play on this one channel.
constexpr unsigned int collectionChannel = 12;
constexpr SoundId collectionSound = SoundCollectionOrControlFocusChange;
// The fade's length in seconds; the fade divides the remaining timer by it, so its opacity and
// light fall from 1 to 0.
constexpr float fadeSeconds = 0.1f;
} // namespace

void CollectableState_EnergyPod::Enter(Missile& missile)
{
    missile.frame = 0.0f;
    missile.spriteSet = spriteEnergyPod;
}

void CollectableState_EnergyPod::Update(Missile& missile)
{
    // The loop advances half a frame per update and wraps to 0 on reaching 8, so truncated frames
    // 0 to 7 each show for two updates.
    if (AnimateForward(missile, 0.5f, 8.0f))
        missile.frame = 0.0f;
    WorldContext& world = missile.GetWorld();
    const float gameSpeed = world.GetDifficulty().gameSpeed;
    Player& ship = world.GetPlayers().GetPlayer(0);
    if (ship.IsCollidable())
    {
        const float dx = ship.x - missile.x;
        const float dy = ship.y - missile.y;
        if (std::hypot(dx, dy) <= attractionRange)
        {
            // atan2(dx, -dy) is the bearing clockwise from straight up, so sin gives the x part
            // and cos the upward part; for a ship straight above (dx 0, dy -100) the angle is 0
            // and vy drops by 4 x gameSpeed.
            const float angle = std::atan2(dx, -dy);
            missile.vx += std::sin(angle) * 4.0f * gameSpeed;
            missile.vy -= std::cos(angle) * 4.0f * gameSpeed;
        }
        // Runs whenever the ship is collidable, in range or not, bounding the speed that the
        // repeated pull builds up.
        missile.ClampVelocity(12.0f * gameSpeed, 12.0f * gameSpeed);
    }
    else
    {
        // With no collidable ship the pod drifts downward, gaining 0.025 x gameSpeed per update
        // with no bound.
        missile.vy += 0.025f * gameSpeed;
    }
    missile.Move();
}

void CollectableState_EnergyPod::DrawLights(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawPodLight(missile, view, scrollX, 1.0f);
}

void CollectableState_EnergyPod::OnCollision(Missile& missile, Entity& other, float)
{
    // Anything whose CollectEnergy returns false, as Entity's default does, leaves the pod as it
    // is; the damage is ignored.
    if (!other.CollectEnergy())
        return;
    if (lumora::ISoundPlayer* sound = missile.GetWorld().GetServices().GetSoundPlayer())
        sound->PlaySound(collectionChannel, collectionSound, 25.0f, 1.0f);
    // The pod fades from here instead of vanishing at once.
    missile.SetState(CollectableState_Disappearing::Instance());
}

void CollectableState_Disappearing::Enter(Missile& missile)
{
    missile.timer = fadeSeconds;
}

void CollectableState_Disappearing::Update(Missile& missile)
{
    // Once the timer runs out the missile is freed and not moved again; until then it drifts on
    // with its last velocity.
    if (CountDown(missile.timer))
    {
        missile.Free();
        return;
    }
    missile.Move();
}

void CollectableState_Disappearing::Draw(Missile& missile, lumora::IView& view, float scrollX)
{
    // With 0.1 at entry the opacity starts at 1 and is 0.5 halfway through.
    DrawSpriteStyled(missile, view, scrollX, lumora::RenderStyleTransparent(missile.timer / fadeSeconds));
}

void CollectableState_Disappearing::DrawLights(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawPodLight(missile, view, scrollX, missile.timer / fadeSeconds);
}
