// The default drawing of missile states and the free-slot state.
#include "game/world/MissileState.h"

#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"

void MissileState::Draw(Missile& missile, lumora::IView& view, float scrollX)
{
    DrawSprite(missile, view, scrollX);
}
