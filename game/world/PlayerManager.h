// The two ship slots: reset, update, draw, the head-up display, the camera target and the level's end.
#pragma once

#include "game/world/IEntityManager.h"
#include "game/world/Player.h"
#include "game/world/WorldContext.h"

namespace lumora
{
class IView;
}

class PlayerManager : public IEntityManager
{
public:
    static constexpr std::uint32_t shipCount = WorldContext::shipCount;

    explicit PlayerManager(WorldContext& world);

    std::uint32_t GetCount() override { return shipCount; }
    // The ships take the first ids of their world.
    std::uint32_t GetFirstId() override { return 0; }
    Entity* GetEntity(std::uint32_t index) override;
    Player& GetPlayer(std::uint32_t index) { return ships[index]; }

    // Inits both ships and puts ship 0 into play.
    void Reset();
    void Update();
    void Draw(lumora::IView& view, float scrollX);
    void DrawLights(lumora::IView& view, float scrollX);
    // The energy gauge, the scores beside the given high score, and the lives.
    void DrawHud(lumora::IView& view, std::int64_t hiscore);
    // The camera's scrollX for the current view width.
    float GetCameraTarget();
    // Sends ships that may leave into spin-off and marks the level over.
    void EndLevel();

private:
    WorldContext& world;
    Player ships[shipCount];
};
