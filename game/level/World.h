// Everything that exists during play: the ships, the pools, the spawn schedule, collisions, the background
// and the camera.
#pragma once

#include "game/enemies/EnemyContext.h"
#include "game/world/ClusteredCollisionCheckerElastic.h"
#include "game/world/Nebulae.h"
#include "game/world/PlayerManager.h"
#include "game/world/Starfield.h"

#include <cstdint>

namespace lumora
{
class IGameServices;
class IView;
} // namespace lumora

// The context the agents see (built on the one the ships and missiles see), plus the ships, the collision
// checker, the background and the passes that drive them all once a frame.
class World : public EnemyContext
{
public:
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

    Starfield& GetStarfield() { return starfield; }
    Nebulae& GetNebulae() { return nebulae; }

    bool IsActive() const { return active; }
    float GetScrollX() const { return scrollX; }
    // The camera outlives a game (a new game eases from where the last one left it); a replay restores it.
    struct Camera
    {
        float scrollX = 0.0f;
        float lastScrollX = 0.0f;
        float lastViewWidth = 0.0f;
        std::uint32_t easeFrames = 0;
    };
    Camera GetCamera() const { return {scrollX, lastScrollX, lastViewWidth, GetScrollEaseFrames()}; }
    void SetCamera(const Camera& camera)
    {
        scrollX = camera.scrollX;
        lastScrollX = camera.lastScrollX;
        lastViewWidth = camera.lastViewWidth;
        SetScrollEaseFrames(camera.easeFrames);
    }

private:
    // The camera follows the ship when the view is narrower than the playfield.
    void UpdateCamera();
    // The direct pair test: every collidable a against every collidable b (each pair once within one pool);
    // a receives b's damage x factorA, b receives a's damage x factorB.
    void TestPools(IEntityManager& poolA, IEntityManager& poolB, float restitution, float factorA,
                   float factorB, ClusteredCollisionCheckerElastic::BounceCallback onBounce);

    bool active = false;
    PlayerManager players{*this};
    ClusteredCollisionCheckerElastic collisionChecker{*this};
    Starfield starfield{difficulty};
    Nebulae nebulae{services, difficulty};
    float scrollX = 0.0f;
    float lastScrollX = 0.0f;
    float lastViewWidth = 0.0f;
};
