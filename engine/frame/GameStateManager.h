// Keeps the current game state, cross-fades between states and tells drawing code how visible a state is.
#pragma once

namespace lumora
{
class GameState;
class IView;

class GameStateManager
{
public:
    // Does nothing when next is already current. Activate runs before the fields change (unless skipped),
    // so it still sees the outgoing state as current.
    void ChangeState(GameState* next, float fadeSeconds, float overlap, bool skipActivate);
    // Advances the fade, then updates the current state.
    void Update();
    void Draw(IView* view);
    // 0 (invisible) to 100 (fully shown).
    float GetStateLevel(const GameState* state) const;
    GameState* GetCurrent() const { return current; }
    GameState* GetPrevious() const { return previous; }
    float GetProgress() const { return progress; }

private:
    GameState* current = nullptr;
    GameState* previous = nullptr;
    float progress = 0.0f;
    float step = 0.0f;
    float overlap = 0.0f;
};
} // namespace lumora
