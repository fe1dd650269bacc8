// The starfield: stars fall at a speed set by their brightness, nearer stars brighter and faster.
#include "game/world/Starfield.h"

#include "engine/display/IView.h"
#include "engine/graphics/RenderStyle.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Difficulty.h"

#include <cmath>

namespace
{
constexpr int starSprite = 4;
// A star leaves a little below the playfield and comes back a little above it.
constexpr float exitY = playfieldHeight + 32.0f;
constexpr float entryY = -32.0f;
} // namespace

Starfield::Starfield(const Difficulty& difficulty) : difficulty(difficulty)
{
}

void Starfield::Create(std::uint32_t count)
{
    stars.resize(count);
}

void Starfield::SetBrightness(Star& star)
{
    star.brightness = static_cast<std::uint8_t>(std::lround(random.Range(0.0f, 1.0f) * 255.0f));
    const float gameSpeed = difficulty.gameSpeed;
    star.vx = 0.0f;
    star.vy = (4.0f * gameSpeed + 4.0f * gameSpeed * static_cast<float>(star.brightness) / 255.0f) * 0.5f;
}

void Starfield::Place(Star& star)
{
    star.y = random.Range(0.0f, 1.0f) * playfieldHeight;
    star.x = random.Range(0.0f, 1.0f) * playfieldWidth;
    SetBrightness(star);
}

void Starfield::Update(Star& star)
{
    star.Move();
    if (star.y > exitY)
    {
        star.x = random.Range(0.0f, 1.0f) * playfieldWidth;
        star.y = entryY;
        SetBrightness(star);
    }
}

void Starfield::Draw(lumora::IView& view, float scrollX)
{
    for (const Star& star : stars)
    {
        const float brightness = static_cast<float>(star.brightness) / 255.0f;
        view.DrawSpriteRotated(starSprite, 0, star.x - scrollX, star.y, 0.0f, brightness + 0.5f,
                               lumora::RenderStyleTransparent(brightness));
    }
}
