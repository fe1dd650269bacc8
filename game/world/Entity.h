// The base of every world object that is drawn and collides: ship, agents and missiles.
#pragma once

#include "game/assets/GameResources.h"
#include "game/world/PhysicsPoint.h"

#include <cassert>
#include <cstdint>

namespace lumora
{
class IView;
}
class WorldContext;

class Entity : public PhysicsPoint
{
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Zeroes position, velocity, spriteSet, frame and rotation; scale 1.
    void Reset() override;
    virtual Entity* GetParent();
    virtual std::int32_t GetSpriteSet();
    virtual float GetFrame();
    virtual float GetScale();
    virtual void AddScore(std::uint32_t points);
    virtual bool CollectEnergy();
    virtual void Update() = 0;
    // Drawn at (x - scrollX, y).
    virtual void Draw(lumora::IView& view, float scrollX) = 0;
    virtual void DrawLights(lumora::IView& view, float scrollX) = 0;
    virtual bool IsCollidable() = 0;
    virtual void OnCollision(Entity& other, float damage) = 0;
    virtual float GetMass() = 0;
    virtual float GetDamage() = 0;

    // The world whose pool holds the entity, as its states see it. Set once by the pool.
    WorldContext& GetWorld() const
    {
        assert(world != nullptr && "Entity::GetWorld() before its pool set the world");
        return *world;
    }
    void SetWorld(WorldContext& owner) { world = &owner; }

    // A cleared entity names the first set until its state names its own.
    std::int32_t spriteSet = SpriteSetId{};
    // Used truncated to an integer.
    float frame = 0.0f;
    // Degrees, clockwise.
    float rotation = 0.0f;
    float scale = 1.0f;

private:
    WorldContext* world = nullptr;
};
