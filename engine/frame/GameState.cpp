// The one non-virtual operation of a game state.
#include "engine/frame/GameState.h"

#include "engine/frame/GameEngine.h"
#include "engine/frame/GameStateManager.h"

namespace lumora
{
void GameState::SwitchTo(float fadeSeconds, float overlap, bool skipActivate)
{
    GameEngine& engine = GameEngine::Get();
    if (GameStateManager* states = engine.GetStateManager())
        states->ChangeState(this, fadeSeconds, overlap, skipActivate);
    engine.startupFade = false;
}
} // namespace lumora
