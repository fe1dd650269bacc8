// The ship slots.
#include "game/world/PlayerManager.h"

#include "engine/system/PerformanceProfiler.h"
#include "game/world/PlayerState.h"
#include "game/world/World.h"

Entity* PlayerManager::GetEntity(std::uint32_t index)
{
    return index < shipCount ? &ships[index] : nullptr;
}

void PlayerManager::Reset()
{
    ships[0].Init(0.0f, 0);
    ships[1].Init(1.0f, 1);
}

void PlayerManager::Update()
{
    lumora::CodeBlockTimer block("Players");
    for (Player& ship : ships)
        ship.Update();
}

void PlayerManager::Draw(lumora::IView& view, float scrollX)
{
    lumora::CodeBlockTimer block("Players");
    for (Player& ship : ships)
        ship.Draw(view, scrollX);
}

void PlayerManager::DrawLights(lumora::IView& view, float scrollX)
{
    lumora::CodeBlockTimer block("Players");
    for (Player& ship : ships)
        ship.DrawLights(view, scrollX);
}

void PlayerManager::DrawHud(lumora::IView&)
{
}

float PlayerManager::GetCameraTarget()
{
    const float viewWidth = World::Get().GetViewWidth();
    const bool present = ships[0].state->IsShipPresent() || ships[1].state->IsShipPresent();
    const float sx = present ? ships[0].x : 1040.0f;
    return (2080.0f - viewWidth) * (sx - 50.0f) / 1980.0f;
}

void PlayerManager::EndLevel()
{
}

bool PlayerManager::StoreHiscore()
{
    return false;
}
