// The base of every world object that is drawn and collides: ship, agents and missiles.
#pragma once

#include "game/world/PhysicsPoint.h"

#include <cassert>
#include <cstdint>

namespace lumora
{
class IView;
}
class World;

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

    // The world whose pool holds the entity: the one its states act on. Set once by the pool.
    World& GetWorld() const
    {
        assert(world != nullptr && "Entity::GetWorld() before its pool set the world");
        return *world;
    }
    void SetWorld(World& owner) { world = &owner; }

    std::int32_t spriteSet = 0;
    // Used truncated to an integer.
    float frame = 0.0f;
    // Degrees, clockwise.
    float rotation = 0.0f;
    float scale = 1.0f;

private:
    World* world = nullptr;
};
