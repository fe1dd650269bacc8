// The world: update, draw and collision passes, camera, difficulty.
#include "game/world/World.h"

#include "engine/display/IView.h"
#include "engine/display/IViewSettings.h"
#include "engine/frame/IGameServices.h"

#include <cassert>

namespace
{
// The most recently constructed world that is still alive; Get() hands it out, and each world
// keeps the one it displaced.
World* current = nullptr;
}

// Construction makes this world the current one, remembering the previous current world so
// destruction can put it back.
World::World(lumora::IGameServices& services) : services(services), previous(current)
{
    current = this;
}

World::~World()
{
    // Only the current world hands back to its predecessor; destroying any other world leaves
    // current as it is.
    if (current == this)
        current = previous;
}

World& World::Get()
{
    assert(current != nullptr && "World::Get() called with no world constructed");
    return *current;
}

bool World::Exists()
{
    return current != nullptr;
}

World& World::CreateProcessWide(lumora::IGameServices& services)
{
    // A function-local static: it is built on the first call with the services given then, and
    // later calls return that same world whatever services they pass.
    static World world(services);
    return world;
}

void World::Start(std::int32_t level, bool oneHitMode)
{
    difficulty = Difficulty::ForLevel(level, oneHitMode);
    // Reset clears active, so play is switched on only after it.
    Reset();
    active = true;
}

void World::Reset()
{
    active = false;
    frameCount = 0;
    bossDestroyed = false;
}

void World::Update()
{
}

void World::Draw(lumora::IView&)
{
}

void World::CheckCollisions()
{
}

lumora::ICollisionChecker* World::GetCollisionChecker()
{
    return services.GetCollisionChecker();
}

float World::GetViewWidth()
{
    lumora::IViewSettings* settings = services.GetViewSettings();
    return settings != nullptr ? settings->GetWidth() : 2080.0f;
}

float World::GetViewHeight()
{
    lumora::IViewSettings* settings = services.GetViewSettings();
    return settings != nullptr ? settings->GetHeight() : 1200.0f;
}
