// Everything that exists during play: the ships, the pools, the spawn schedule, collisions, the background
// and the camera.
#pragma once

#include "game/enemies/AgentManager.h"
#include "game/enemies/AgentSpawnManager.h"
#include "game/world/ClusteredCollisionCheckerElastic.h"
#include "game/world/Difficulty.h"
#include "game/world/MissileManager.h"
#include "game/world/Nebulae.h"
#include "game/world/PlayerManager.h"
#include "game/world/Starfield.h"

#include <cstdint>

namespace lumora
{
class IGameServices;
class ICollisionChecker;
class IView;
} // namespace lumora

class World
{
public:
    // Pool sizes.
    static constexpr std::uint32_t playerMissileCount = 100;
    static constexpr std::uint32_t agentCount = 100;
    static constexpr std::uint32_t rockCount = 250;
    static constexpr std::uint32_t agentMissileCount = 100;
    static constexpr std::uint32_t shrapnelCount = 500;
    static constexpr std::uint32_t explosionCount = 100;
    static constexpr std::uint32_t collectableCount = 10;
    static constexpr std::uint32_t starCount = 250;

    // The newest world constructed becomes the current one (what Get returns) until it is destroyed.
    explicit World(lumora::IGameServices& services);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; there must be one.
    static World& Get();
    static bool Exists();
    // The game's process-wide world, created on the first call (destroyed at exit).
    static World& CreateProcessWide(lumora::IGameServices& services);

    // Installs the difficulty, resets, starts play and the level's music.
    void Start(std::int32_t difficulty, bool oneHitMode);
    // Ends play and returns every pool, ship and spawner to its start; the background carries on.
    void Reset();
    void Update();
    void Draw(lumora::IView& view);
    void CheckCollisions();

    lumora::IGameServices& GetServices() { return services; }
    // The display's sprite overlap tests; null when there is none.
    lumora::ICollisionChecker* GetCollisionChecker();
    const Difficulty& GetDifficulty() const { return difficulty; }
    float GetViewWidth();
    float GetViewHeight();

    PlayerManager& GetPlayers() { return players; }
    MissileManager& GetPlayerMissiles() { return playerMissiles; }
    AgentManager& GetAgents() { return agents; }
    AgentManager& GetRocks() { return rocks; }
    AgentSpawnManager& GetSpawnManager() { return spawnManager; }
    MissileManager& GetAgentMissiles() { return agentMissiles; }
    MissileManager& GetShrapnel() { return shrapnel; }
    MissileManager& GetExplosions() { return explosions; }
    MissileManager& GetCollectables() { return collectables; }
    Starfield& GetStarfield() { return starfield; }
    Nebulae& GetNebulae() { return nebulae; }

    bool IsActive() const { return active; }
    std::uint32_t GetFrameCount() const { return frameCount; }
    float GetScrollX() const { return scrollX; }
    // Frames of an eased camera move; the ship's explosion and spin-off set it.
    void SetScrollEaseFrames(std::uint32_t frames) { scrollEaseFrames = frames; }
    std::uint32_t GetScrollEaseFrames() const { return scrollEaseFrames; }
    bool IsBossDestroyed() const { return bossDestroyed; }
    void SetBossDestroyed(bool destroyed) { bossDestroyed = destroyed; }

private:
    // The camera follows the ship when the view is narrower than the playfield.
    void UpdateCamera();
    // The direct pair test: every collidable a against every collidable b (each pair once within one pool);
    // a receives b's damage x factorA, b receives a's damage x factorB.
    void TestPools(IEntityManager& poolA, IEntityManager& poolB, float restitution, float factorA,
                   float factorB, ClusteredCollisionCheckerElastic::BounceCallback onBounce);

    lumora::IGameServices& services;
    Difficulty difficulty;

    bool active = false;
    std::uint32_t frameCount = 0;
    PlayerManager players;
    MissileManager playerMissiles{playerMissileCount};
    AgentManager agents{agentCount};
    AgentManager rocks{rockCount};
    AgentSpawnManager spawnManager;
    MissileManager agentMissiles{agentMissileCount};
    MissileManager shrapnel{shrapnelCount};
    MissileManager explosions{explosionCount};
    MissileManager collectables{collectableCount};
    ClusteredCollisionCheckerElastic collisionChecker{*this};
    Starfield starfield;
    Nebulae nebulae;
    float scrollX = 0.0f;
    float lastScrollX = 0.0f;
    float lastViewWidth = 0.0f;
    std::uint32_t scrollEaseFrames = 0;
    bool bossDestroyed = false;
};
