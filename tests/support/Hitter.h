// Something that hits others (a shot's parent, a ship) and keeps the points it is credited with.
#pragma once

#include "game/world/Entity.h"

#include <cstdint>

namespace lumora_test
{
class Hitter : public Entity
{
public:
    std::uint32_t points = 0;
    void AddScore(std::uint32_t p) override { points += p; }
    void Update() override {}
    void Draw(lumora::IView&, float) override {}
    void DrawLights(lumora::IView&, float) override {}
    bool IsCollidable() override { return true; }
    void OnCollision(Entity&, float) override {}
    float GetMass() override { return 1.0f; }
    float GetDamage() override { return 0.0f; }
};
} // namespace lumora_test
