// The one non-virtual operation of a game state.
#include "engine/frame/GameState.h"

#include "engine/gui/GUIForm.h"
#include "engine/gui/IGUIHost.h"

namespace lumora
{
void GameState::SwitchTo(float fadeSeconds, float overlap, bool skipActivate)
{
    // Not the engine singleton: game code and its tests change state through whichever host is set.
    if (IGUIHost* host = GUIForm::GetHost())
        host->ChangeState(this, fadeSeconds, overlap, skipActivate);
}
} // namespace lumora
