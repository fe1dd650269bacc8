// Game state changes and their cross-fade arithmetic.
#include "engine/frame/GameStateManager.h"

#include "engine/system/FrameRate.h"

#include "engine/frame/GameState.h"
#include "engine/system/PerformanceProfiler.h"

#include <cassert>

namespace lumora
{
void GameStateManager::ChangeState(GameState* next, float fadeSeconds, float overlap_, bool skipActivate)
{
    assert(next != nullptr && "GameStateManager::ChangeState() needs a state");
    if (next == current)
        return;
    if (!skipActivate)
        next->Activate();
    overlap = overlap_;
    previous = current;
    current = next;
    if (fadeSeconds == 0.0f)
    {
        progress = 100.0f;
        return;
    }
    // step is the percentage gained per frame. For example, 0.5 s at F frames per second gives
    // 200/F, so progress reaches 100 after F/2 frames. progress starts one step in, not at 0.
    const float s = 100.0f / (fadeSeconds * FramesPerSecond);
    step = s;
    progress = s;
    // A negative, huge or NaN step would never finish the fade.
    if (!(s > 0.0f) || s > 100.0f)
    {
        step = 0.0f;
        progress = 100.0f;
    }
}

void GameStateManager::Update()
{
    CodeBlockTimer timer("GameStateManager::Update");
    if (current == nullptr)
        return;
    if (progress != 100.0f)
    {
        // A step of zero or less ends the fade at once instead of never advancing.
        if (step <= 0.0f)
        {
            progress = 100.0f;
        }
        else
        {
            progress += step;
            if (progress >= 100.0f)
                progress = 100.0f;
        }
    }
    current->Update();
}

void GameStateManager::Draw(IView* view)
{
    CodeBlockTimer timer("GameStateManager::Draw");
    if (current != nullptr)
        current->Draw(view);
}

float GameStateManager::GetStateLevel(const GameState* state) const
{
    float base;
    if (state == current && state != nullptr)
        base = previous != nullptr && previous->IsOverlay() ? 100.0f : progress;
    else
        base = current != nullptr && current->IsOverlay() ? 100.0f : 100.0f - progress;
    // Overlap squeezes the visible part into the last overlap points. For example, with overlap 40
    // the threshold is 60: base 80 gives (80-60)/0.4 = 50, base 60 or less gives 0, and base 100
    // gives 100.
    if (overlap > 0.0f && overlap <= 100.0f)
    {
        const float threshold = 100.0f - overlap;
        if (threshold > base)
            return 0.0f;
        return (base - threshold) / (overlap / 100.0f);
    }
    return base;
}
} // namespace lumora
