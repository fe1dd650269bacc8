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

    // A world borrows the services for its whole life; any number of worlds may exist at once (tests
    // make several), each the only context of its own entities.
    explicit World(lumora::IGameServices& services);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Installs the difficulty, resets, starts play and the level's music.
    void Start(std::int32_t difficulty, bool oneHitMode);
    // Ends play and returns every pool, ship and spawner to its start; the background carries on.
    void Reset();
    void Update();
    // The background and, during play, every pool.
    void Draw(lumora::IView& view);
    // During play, the ships' and the agents' head-up displays over the scene, with the pilot's high score.
    void DrawHud(lumora::IView& view, std::int64_t hiscore);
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

    // While held, the agent and rock pools give out no new agent (the fast-forward key).
    void HoldNewAgents(bool held);

    bool IsActive() const { return active; }
    std::uint32_t GetFrameCount() const { return frameCount; }
    float GetScrollX() const { return scrollX; }
    // Frames of an eased camera move; the ship's explosion and spin-off set it.
    void SetScrollEaseFrames(std::uint32_t frames) { scrollEaseFrames = frames; }
    std::uint32_t GetScrollEaseFrames() const { return scrollEaseFrames; }
    // The camera outlives a game (a new game eases from where the last one left it); a replay restores it.
    struct Camera
    {
        float scrollX = 0.0f;
        float lastScrollX = 0.0f;
        float lastViewWidth = 0.0f;
        std::uint32_t easeFrames = 0;
    };
    Camera GetCamera() const { return {scrollX, lastScrollX, lastViewWidth, scrollEaseFrames}; }
    void SetCamera(const Camera& camera)
    {
        scrollX = camera.scrollX;
        lastScrollX = camera.lastScrollX;
        lastViewWidth = camera.lastViewWidth;
        scrollEaseFrames = camera.easeFrames;
    }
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
    // Each pool's id range follows the one before it: the collision checker orders boxes that open at the
    // same coordinate by id, so this order is part of how a frame plays.
    PlayerManager players{*this};
    MissileManager playerMissiles{*this, playerMissileCount, players.GetEndId()};
    AgentManager agents{*this, agentCount, playerMissiles.GetEndId()};
    AgentManager rocks{*this, rockCount, agents.GetEndId()};
    AgentSpawnManager spawnManager;
    MissileManager agentMissiles{*this, agentMissileCount, rocks.GetEndId()};
    MissileManager shrapnel{*this, shrapnelCount, agentMissiles.GetEndId()};
    MissileManager explosions{*this, explosionCount, shrapnel.GetEndId()};
    MissileManager collectables{*this, collectableCount, explosions.GetEndId()};
    ClusteredCollisionCheckerElastic collisionChecker{*this};
    Starfield starfield{difficulty};
    Nebulae nebulae{services, difficulty};
    float scrollX = 0.0f;
    float lastScrollX = 0.0f;
    float lastViewWidth = 0.0f;
    std::uint32_t scrollEaseFrames = 0;
    bool bossDestroyed = false;
};
