// The world: update, draw and collision passes, the camera and the difficulty in force.
#include "game/level/World.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/collision/ICollisionChecker.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/system/PerformanceProfiler.h"
#include "game/assets/GameResources.h"
#include "game/world/EntityHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{
// The level's music: track 1 at full volume, faded in over 3 seconds, always from its start.
constexpr MusicId levelMusic = MusicMars;
constexpr SoundId rockBumpSound = SoundThump;

// The bump sounds only when the relative speed reaches the threshold. !(s > 0) also rejects a NaN
// scale.
void PlayRockBump(WorldContext& world, Entity& a, Entity& b, float threshold, float s)
{
    const float v = std::hypot(a.vx - b.vx, a.vy - b.vy);
    if (v < threshold || !(s > 0.0f))
        return;
    // Read through the services on every bump, so a latched ReplayServices gives its own player
    // here.
    lumora::ISoundPlayer* sound = world.GetServices().GetSoundPlayer();
    if (sound == nullptr)
        return;
    // Small rocks knock high on their own channel, large ones low, so bumps of different sizes overlap.
    const unsigned int channel = s < 1.0f ? 8 : (s < 2.0f ? 9 : 10);
    // Volume is 20 * s, and pitch is ((1/s - 1)/1.5 + 1) * 0.75. For s = 0.5 that is channel 8,
    // volume 10 and pitch 1.25. For s = 1 it is channel 9, volume 20 and pitch 0.75. For s = 2.5
    // it is channel 10, volume 50 and pitch 0.45.
    sound->PlaySound(channel, rockBumpSound, 20.0f * s, ((1.0f / s - 1.0f) / 1.5f + 1.0f) * 0.75f);
}

// A ship bumping a rock sounds by the rock's size.
void ShipRockBump(WorldContext& world, Entity& ship, Entity& rock)
{
    PlayRockBump(world, ship, rock, 0.5f, rock.GetScale());
}

// Two rocks, or a ship and a rock, sound by the smaller one.
void RockRockBump(WorldContext& world, Entity& a, Entity& b)
{
    // Also the callback for agents against rocks, where it sounds by the smaller of the two.
    PlayRockBump(world, a, b, 0.75f, std::min(a.GetScale(), b.GetScale()));
}
} // namespace

World::World(lumora::IGameServices& services) : EnemyContext(services)
{
    BindPlayers(players);
}

void World::Start(std::int32_t level, bool oneHitMode)
{
    // The difficulty is set before Reset, and active only after it, since Reset clears active.
    difficulty = Difficulty::ForLevel(level, oneHitMode);
    Reset();
    active = true;
    // restart is true, so the level's music starts again from its beginning on each Start.
    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
        sound->PlayMusic(levelMusic, 100.0f, 3.0f, true);
}

void World::Reset()
{
    // Scroll state and the background are not reset here, so they carry over from game to game.
    active = false;
    frameCount = 0;
    bossDestroyed = false;
    players.Reset();
    playerMissiles.ResetAll();
    agents.ResetAll();
    rocks.ResetAll();
    spawnManager.Reset(*this);
    agentMissiles.ResetAll();
    shrapnel.ResetAll();
    explosions.ResetAll();
    collectables.ResetAll();
}

void World::Update()
{
    lumora::CodeBlockTimer block("World::Update");
    // The stars are created on the first update, active or not. The background keeps moving while
    // the world is inactive.
    if (starfield.GetStars().empty())
    {
        starfield.Create(starCount);
        for (Star& star : starfield.GetStars())
            starfield.Place(star);
    }
    for (Star& star : starfield.GetStars())
        starfield.Update(star);
    nebulae.Update();

    // An inactive world stops here, so frameCount counts only active frames.
    if (!active)
        return;
    // The pools update in a fixed order, and the digests of a replay depend on it. Collisions run
    // after every pool has moved, and the camera follows the ships' new positions.
    players.Update();
    playerMissiles.Update("Player Missiles");
    agents.Update("Agents");
    rocks.Update("Agent Rocks");
    spawnManager.Update(*this);
    agentMissiles.Update("Agent Missiles");
    shrapnel.Update("Shrapnel Missiles");
    explosions.Update("Explosion (Missiles)");
    collectables.Update("Collectable Missiles");
    CheckCollisions();
    ++frameCount;
    UpdateCamera();
}

void World::UpdateCamera()
{
    const float viewWidth = GetViewWidth();
    // When the view is at least as wide as the playfield, the stored view width is set to 0. The
    // next narrower frame then differs from it and snaps straight to the target instead of easing.
    if (viewWidth >= playfieldWidth)
    {
        // The whole playfield is on screen: nothing to scroll, and no old position to ease from later.
        scrollX = 0.0f;
        lastScrollX = 0.0f;
        lastViewWidth = 0.0f;
        return;
    }
    const float target = players.GetCameraTarget();
    scrollX = target;
    // There is no easing when the view width changed since the last frame, so the camera jumps to
    // the target.
    if (lastViewWidth == viewWidth && scrollEaseFrames != 0)
    {
        // Glide from where the camera was, so a jump of the target (a new ship) is not a cut.
        const float step =
            std::max(std::fabs(lastScrollX - target) / static_cast<float>(scrollEaseFrames), 0.25f);
        float eased = lastScrollX < target ? lastScrollX + step : lastScrollX - step;
        if ((lastScrollX < target && eased >= target) || (lastScrollX >= target && eased <= target))
        {
            scrollEaseFrames = 0;
            eased = target;
        }
        else if (scrollEaseFrames != 0)
        {
            --scrollEaseFrames;
        }
        scrollX = eased;
    }
    lastScrollX = scrollX;
    lastViewWidth = viewWidth;
}

void World::Draw(lumora::IView& view)
{
    lumora::CodeBlockTimer block("World::Draw");
    const float w = GetViewWidth();
    const float h = GetViewHeight();
    view.DrawGradientRectangle(0.0f, 0.0f, w, h, lumora::Colour(0, 0, 64, 255), lumora::Colour(0, 0, 32, 255),
                               lumora::Colour(0, 0, 24, 255), lumora::Colour(0, 0, 12, 255));

    // A view exactly as wide as the playfield gets offset 0 and no bars.
    float offset = w < playfieldWidth ? scrollX : 0.0f;
    if (w > playfieldWidth)
    {
        // The whole playfield fits: centre it between two dimmed bars.
        const float bar = (w - playfieldWidth) / 2.0f;
        offset = -bar;
        const lumora::Colour dim(0, 0, 0, 128);
        view.FillRectangle(0.0f, 0.0f, bar, h, dim);
        view.FillRectangle(bar + playfieldWidth, 0.0f, bar, h, dim);
        // Mirrors UpdateCamera's wide-view case, so the next narrow frame snaps rather than eases.
        scrollX = 0.0f;
        lastScrollX = 0.0f;
        lastViewWidth = 0.0f;
    }

    {
        lumora::CodeBlockTimer stars("Starfield::Draw");
        starfield.Draw(view, offset);
    }
    {
        lumora::CodeBlockTimer clouds("Nebulae::Draw");
        nebulae.Draw(view, offset);
    }
    if (!active)
        return;
    {
        lumora::CodeBlockTimer sprites("(Draw)");
        // Later calls draw over earlier ones: shrapnel lies lowest and agent missiles on top. All
        // lights come after all sprites.
        shrapnel.Draw("Shrapnel Missiles", view, offset);
        playerMissiles.Draw("Player Missiles", view, offset);
        collectables.Draw("Collectable Missiles", view, offset);
        players.Draw(view, offset);
        agents.Draw("Agents", view, offset);
        rocks.Draw("Agent Rocks", view, offset);
        explosions.Draw("Explosion (Missiles)", view, offset);
        agentMissiles.Draw("Agent Missiles", view, offset);
    }
    {
        lumora::CodeBlockTimer lights("(DrawLights)");
        shrapnel.DrawLights("Shrapnel Missiles", view, offset);
        playerMissiles.DrawLights("Player Missiles", view, offset);
        collectables.DrawLights("Collectable Missiles", view, offset);
        players.DrawLights(view, offset);
        agents.DrawLights("Agents", view, offset);
        rocks.DrawLights("Agent Rocks", view, offset);
        explosions.DrawLights("Explosion (Missiles)", view, offset);
        agentMissiles.DrawLights("Agent Missiles", view, offset);
    }
}

void World::DrawHud(lumora::IView& view, std::int64_t hiscore)
{
    // There is no HUD while no game is running.
    if (!active)
        return;
    players.DrawHud(view, hiscore);
    agents.DrawHud(view);
}

void World::TestPools(IEntityManager& poolA, IEntityManager& poolB, float restitution, float factorA,
                      float factorB, ClusteredCollisionCheckerElastic::BounceCallback onBounce)
{
    // Without a checker, none of the ship passes collide at all.
    lumora::ICollisionChecker* checker = GetCollisionChecker();
    if (checker == nullptr)
        return;
    const std::uint32_t countA = poolA.GetCount();
    const std::uint32_t countB = poolB.GetCount();
    for (std::uint32_t i = 0; i < countA; ++i)
    {
        Entity* a = poolA.GetEntity(i);
        if (a == nullptr || !a->IsCollidable())
            continue;
        // When both pools are the same, j starts after i, so each pair is tried once and nothing
        // meets itself.
        for (std::uint32_t j = &poolA == &poolB ? i + 1 : 0; j < countB; ++j)
        {
            Entity* b = poolB.GetEntity(j);
            if (b != nullptr && b->IsCollidable())
                ClusteredCollisionCheckerElastic::ResolvePair(*this, *checker, *a, *b, restitution, factorA,
                                                              factorB, onBounce);
        }
    }
}

void World::CheckCollisions()
{
    lumora::CodeBlockTimer block("World::CheckCollisions");
    {
        lumora::CodeBlockTimer pass("Player vs Agents");
        // The ship passes go through TestPools and the services' checker. The remaining passes use
        // collisionChecker.Run. The pass order is fixed, and the replay digests depend on it.
        TestPools(players, agents, 0.0f, 1.0f, 1.0f, nullptr);
    }
    {
        // The ship takes half as much again as the rock's damage; the rock two thirds of the ship's.
        lumora::CodeBlockTimer pass("Player vs Rocks");
        TestPools(players, rocks, 0.8f, 1.5f, 0.6666667f, ShipRockBump);
    }
    {
        lumora::CodeBlockTimer pass("Player vs Agent Shots");
        TestPools(players, agentMissiles, 0.0f, 1.0f, 1.0f, nullptr);
    }
    {
        lumora::CodeBlockTimer pass("Player vs Shrapnel");
        TestPools(players, shrapnel, 0.1f, 1.0f, 1.0f, nullptr);
    }
    {
        lumora::CodeBlockTimer pass("Player vs Collectibles");
        TestPools(players, collectables, 0.0f, 1.0f, 1.0f, nullptr);
    }
    {
        lumora::CodeBlockTimer pass("Agents vs Player Shots");
        collisionChecker.Run(playerMissiles, agents, 0.0f, 1.0f, 1.0f, nullptr);
    }
    {
        lumora::CodeBlockTimer pass("Rocks vs Player Shots");
        // By the same reading as the ship-and-rock pass, a shot takes a fifth of the rock's damage
        // and the rock five times the shot's.
        collisionChecker.Run(playerMissiles, rocks, 0.75f, 0.2f, 5.0f, nullptr);
    }
    {
        lumora::CodeBlockTimer pass("Rocks vs Agent Missiles");
        collisionChecker.Run(agentMissiles, rocks, 0.85f, 0.5f, 2.0f, nullptr);
    }
    {
        lumora::CodeBlockTimer pass("Rocks vs Rocks");
        collisionChecker.Run(rocks, rocks, 0.8f, 0.0f, 0.0f, RockRockBump);
    }
    {
        lumora::CodeBlockTimer pass("Agents vs Rocks");
        // A factor of 0.00001 leaves the rock almost untouched by agents.
        collisionChecker.Run(agents, rocks, 0.8f, 1.0f, 0.00001f, RockRockBump);
    }
}
