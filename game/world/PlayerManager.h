// The two ship slots: reset, update, draw, the head-up display, the camera target and the level's end.
#pragma once

#include "game/world/IEntityManager.h"
#include "game/world/Player.h"

namespace lumora
{
class IView;
}
class World;

class PlayerManager : public IEntityManager
{
public:
    static constexpr std::uint32_t shipCount = 2;

    explicit PlayerManager(World& world);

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
    void DrawHud(lumora::IView& view);
    // The camera's scrollX for the current view width.
    float GetCameraTarget();
    // Sends ships that may leave into spin-off and marks the level over.
    void EndLevel();
    enum class HiscoreResult
    {
        NotBeaten,
        Saved,
        // Kept for this run, but the pilot's profile could not be written.
        NotSaved,
    };
    // Stores the first ship score above the profile's "hiscore" and saves the profile.
    HiscoreResult StoreHiscore();

private:
    World& world;
    Player ships[shipCount];
};
