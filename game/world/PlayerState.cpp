// Player state defaults and the not-in-play state.
#include "game/world/PlayerState.h"

#include "game/world/EntityHelpers.h"
#include "game/world/Player.h"

void PlayerState::Draw(Player& player, lumora::IView& view, float scrollX)
{
    DrawSprite(player, view, scrollX);
}

PlayerState_NotInUse& PlayerState_NotInUse::Instance()
{
    static PlayerState_NotInUse instance;
    return instance;
}
