// The nebulae: a hundred layers, each deeper index larger, faster and painted over the ones before.
#include "game/world/Nebulae.h"

#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/resources/ISpriteResource.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Difficulty.h"

namespace
{
constexpr int nebulaSprite = 22;

struct NebulaGeometry
{
    // Drawing scale, 6 to 9.7.
    float scale;
    float width;
    float height;
    float speed;
};

// Depth is index / 100, 0 to 0.99: index 0 gives scale 6 and speed 4.2 x gameSpeed, index 99 gives
// scale about 9.71 and speed about 11.92 x gameSpeed. Without a sprite resource, width and height
// stay 0.
NebulaGeometry GeometryOf(const Nebula& nebula, std::size_t index, lumora::ISpriteResource* sprites,
                          float gameSpeed)
{
    const float depth = static_cast<float>(index) / 100.0f;
    NebulaGeometry g;
    g.scale = 6.0f + 3.75f * depth;
    g.width = 0.0f;
    g.height = 0.0f;
    if (sprites != nullptr)
    {
        const int frame = static_cast<int>(nebula.frame);
        g.width = static_cast<float>(sprites->GetSpriteWidth(nebulaSprite, frame));
        g.height = static_cast<float>(sprites->GetSpriteHeight(nebulaSprite, frame));
    }
    g.speed = 12.0f * gameSpeed * (0.35f + 0.65f * depth);
    return g;
}
} // namespace

Nebulae::Nebulae(lumora::IGameServices& services, const Difficulty& difficulty)
    : services(services), difficulty(difficulty)
{
}

void Nebulae::Update()
{
    // The nebulae are built on the first Update; a Draw before that draws nothing.
    if (nebulae.empty())
    {
        nebulae.resize(nebulaCount);
        for (std::size_t i = 0; i < nebulae.size(); ++i)
        {
            Nebula& n = nebulae[i];
            n.frame = 5.0f * random.Range(0.0f, 1.0f);
            n.rotation = 360.0f * random.Range(0.0f, 1.0f);
            n.brightness = random.Range(0.0f, 1.0f);
            const NebulaGeometry g = GeometryOf(n, i, services.GetSpriteResource(), difficulty.gameSpeed);
            // Uniform over the playfield widened by the scaled size on both sides: with scale 6
            // and height 20, y lies between -120 and playfieldHeight + 120, so a nebula may start
            // wholly out of view.
            n.y =
                random.Range(0.0f, 1.0f) * (playfieldHeight + 2.0f * g.scale * g.height) - g.scale * g.height;
            n.x = random.Range(0.0f, 1.0f) * (playfieldWidth + 2.0f * g.scale * g.width) - g.scale * g.width;
            n.vx = 0.0f;
            n.vy = g.speed;
        }
    }
    for (std::size_t i = 0; i < nebulae.size(); ++i)
    {
        Nebula& n = nebulae[i];
        const NebulaGeometry g = GeometryOf(n, i, services.GetSpriteResource(), difficulty.gameSpeed);
        // The velocity is recomputed every frame from difficulty.gameSpeed, so a change in game
        // speed takes effect at once.
        n.vx = 0.0f;
        n.vy = g.speed;
        n.Move();
        // A nebula wholly below the playfield and moving down comes back just above the top at a
        // new x and brightness; its frame and rotation are kept.
        if (n.y > playfieldHeight + g.scale * g.height && n.vy > 0.0f)
        {
            n.x = random.Range(0.0f, 1.0f) * (playfieldWidth + 2.0f * g.scale * g.width) - g.scale * g.width;
            n.y = -g.scale * g.height;
            n.brightness = random.Range(0.0f, 1.0f);
        }
    }
}

void Nebulae::Draw(lumora::IView& view, float scrollX)
{
    for (std::size_t i = 0; i < nebulae.size(); ++i)
    {
        const Nebula& n = nebulae[i];
        const float b = n.brightness;
        // This is the same formula as GeometryOf's, and the two must stay matched. Higher indices
        // are drawn later, over the ones before.
        const float scale = 6.0f + 3.75f * static_cast<float>(i) / 100.0f;
        // Brightness 0 gives pure blue at alpha 0.35; brightness 1 gives (0.25, 0.5, 1) at alpha
        // 0.6.
        view.DrawSpriteRotated(nebulaSprite, static_cast<int>(n.frame), n.x - scrollX, n.y, n.rotation, scale,
                               lumora::RenderStyleColoured(0.25f * b, 0.5f * b, 1.0f, 0.35f + 0.25f * b));
    }
}
