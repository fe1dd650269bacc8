// What a world's entities, ships and collision passes act through: the services, the difficulty in force,
// the frame clock, the camera's ease and the missile pools. World builds the rest of play on top of it, so
// nothing below World needs World itself.
#pragma once

#include "game/world/Difficulty.h"
#include "game/world/MissileManager.h"

#include <cassert>
#include <cstdint>

namespace lumora
{
class IGameServices;
class ICollisionChecker;
} // namespace lumora
class PlayerManager;

class WorldContext
{
public:
    // Pool sizes.
    static constexpr std::uint32_t shipCount = 2;
    static constexpr std::uint32_t playerMissileCount = 100;
    static constexpr std::uint32_t agentCount = 100;
    static constexpr std::uint32_t rockCount = 250;
    static constexpr std::uint32_t agentMissileCount = 100;
    static constexpr std::uint32_t shrapnelCount = 500;
    static constexpr std::uint32_t explosionCount = 100;
    static constexpr std::uint32_t collectableCount = 10;

    // Each pool's id range follows the one before it, ships first: the collision checker orders boxes that
    // open at the same coordinate by id, so this order is part of how a frame plays.
    static constexpr std::uint32_t firstPlayerMissileId = shipCount;
    static constexpr std::uint32_t firstAgentId = firstPlayerMissileId + playerMissileCount;
    static constexpr std::uint32_t firstRockId = firstAgentId + agentCount;
    static constexpr std::uint32_t firstAgentMissileId = firstRockId + rockCount;
    static constexpr std::uint32_t firstShrapnelId = firstAgentMissileId + agentMissileCount;
    static constexpr std::uint32_t firstExplosionId = firstShrapnelId + shrapnelCount;
    static constexpr std::uint32_t firstCollectableId = firstExplosionId + explosionCount;

    // Borrows the services for its whole life.
    explicit WorldContext(lumora::IGameServices& services);
    WorldContext(const WorldContext&) = delete;
    WorldContext& operator=(const WorldContext&) = delete;

    lumora::IGameServices& GetServices() { return services; }
    // The display's sprite overlap tests; null when there is none.
    lumora::ICollisionChecker* GetCollisionChecker();
    const Difficulty& GetDifficulty() const { return difficulty; }
    // The view's size, or the playfield's when there is no view.
    float GetViewWidth();
    float GetViewHeight();

    // The ships belong to the world built on this context, which binds them at construction.
    PlayerManager& GetPlayers()
    {
        assert(players != nullptr && "WorldContext::GetPlayers() before the world bound its ships");
        return *players;
    }
    MissileManager& GetPlayerMissiles() { return playerMissiles; }
    MissileManager& GetAgentMissiles() { return agentMissiles; }
    MissileManager& GetShrapnel() { return shrapnel; }
    MissileManager& GetExplosions() { return explosions; }
    MissileManager& GetCollectables() { return collectables; }

    std::uint32_t GetFrameCount() const { return frameCount; }
    // Frames of an eased camera move; the ship's explosion and spin-off set it.
    void SetScrollEaseFrames(std::uint32_t frames) { scrollEaseFrames = frames; }
    std::uint32_t GetScrollEaseFrames() const { return scrollEaseFrames; }

protected:
    ~WorldContext() = default;
    void BindPlayers(PlayerManager& ships) { players = &ships; }

    lumora::IGameServices& services;
    Difficulty difficulty;
    std::uint32_t frameCount = 0;
    std::uint32_t scrollEaseFrames = 0;

    MissileManager playerMissiles{*this, playerMissileCount, firstPlayerMissileId};
    MissileManager agentMissiles{*this, agentMissileCount, firstAgentMissileId};
    MissileManager shrapnel{*this, shrapnelCount, firstShrapnelId};
    MissileManager explosions{*this, explosionCount, firstExplosionId};
    MissileManager collectables{*this, collectableCount, firstCollectableId};

private:
    PlayerManager* players = nullptr;
};
