// The ship slots: reset, update and draw, the head-up display, the camera target and the level's end.
#include "game/world/PlayerManager.h"

#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/resources/ISpriteResource.h"
#include "engine/system/PerformanceProfiler.h"
#include "game/assets/GameResources.h"
#include "game/world/EntityHelpers.h"
#include "game/world/PlayerState.h"
#include "game/world/WorldContext.h"

#include <algorithm>
#include <string>

using lumora::Colour;

namespace
{
constexpr float livesIconScale = 0.45f;

void DrawEnergyGauge(lumora::IView& view, float w, float h, float shownEnergy)
{
    const float x = w / 100.0f;
    // The gauge sits at the bottom left, with its bottom edge a hundredth of the view width above
    // the view's bottom.
    const float y = h - w / 100.0f - h / 35.0f;
    // A quarter of the view wide and a thirty-fifth of its height tall, so it scales with the
    // view.
    const float width = w / 4.0f;
    const float height = h / 35.0f;
    view.DrawGradientRectangle(x, y, width, height, Colour(255, 255, 255, 96), Colour(160, 160, 160, 80),
                               Colour(128, 128, 128, 16), Colour(128, 128, 128, 0));
    const float frameInset = w / 400.0f;
    view.DrawGradientRectangle(x + frameInset, y + frameInset, width - 2.0f * frameInset,
                               height - 2.0f * frameInset, Colour(128, 128, 128, 160),
                               Colour(128, 128, 128, 128), Colour(255, 255, 255, 32),
                               Colour(160, 160, 160, 0));
    if (shownEnergy <= 0.0f)
        return;

    const float fillInset = w / 200.0f;
    const float innerWidth = width - 2.0f * fillInset;
    const float innerHeight = height - 2.0f * fillInset;
    // The full bar stands for 200, the most that pods allow, so 100 energy fills half of it.
    const float share = std::min(shownEnergy / 200.0f, 1.0f);
    const float fillWidth = share * innerWidth;
    // The fill covers only the upper half of the inside.
    const float fillHeight = innerHeight / 2.0f;
    const float fillX = x + fillInset;
    const float fillY = y + fillInset;
    // Low energy shows red.
    const bool low = share <= 0.2f;
    // A share of 0.2 is 40 energy; at or below that, all four colours switch to red.
    const Colour c1 = low ? Colour(255, 0, 0, 48) : Colour(0, 255, 255, 48);
    const Colour c2 = low ? Colour(255, 0, 0, 32) : Colour(128, 255, 255, 32);
    const Colour c3 = low ? Colour(255, 0, 0, 192) : Colour(255, 255, 255, 192);
    const Colour c4 = low ? Colour(255, 0, 0, 160) : Colour(255, 255, 255, 160);
    view.DrawGradientRectangle(fillX, fillY, fillWidth, fillHeight, c1, c2, c3, c4);
    // A thin glint along the top of the fill.
    view.DrawGradientRectangleAdditive(fillX, fillY, fillWidth, fillHeight / 4.0f, c3, c4, c1, c2);
}

// Decimal digits padded on the left with "0" to at least six.
std::string PadScore(std::int64_t value)
{
    std::string digits = std::to_string(value);
    // 1234 becomes "001234"; values with six or more digits stay as they are.
    if (digits.size() < 6)
        digits.insert(0, 6 - digits.size(), '0');
    return digits;
}

void DrawScoreText(lumora::IView& view, float w, float h, const std::string& text, int alignment)
{
    const float inset = h / 100.0f;
    const float boxW = w - 2.0f * inset;
    const float boxH = h - 2.0f * inset;
    // A grey shadow, slightly larger and offset down and right, is drawn first so the main text
    // lies on top of it.
    view.DrawText(FontMenu, 48.96f, inset + 1.0f, inset + 4.0f, boxW, boxH, text, alignment,
                  Colour(80, 80, 80, 160));
    view.DrawText(FontMenu, 48.0f, inset, inset, boxW, boxH, text, alignment, Colour(192, 255, 255, 128));
}
} // namespace

PlayerManager::PlayerManager(WorldContext& world) : world(world)
{
    for (Player& ship : ships)
        ship.SetWorld(world);
}

Entity* PlayerManager::GetEntity(std::uint32_t index)
{
    // Indices past the ship slots give null.
    return index < shipCount ? &ships[index] : nullptr;
}

void PlayerManager::Reset()
{
    ships[0].Init(0.0f, 0);
    ships[1].Init(1.0f, 1);
    // Only ship 0 is sent to spawn; ship 1 stays not in use after Init.
    ships[0].SetState(PlayerState_Spawning::Instance());
}

void PlayerManager::Update()
{
    lumora::CodeBlockTimer block("Players");
    for (Player& ship : ships)
        ship.Update();
}

void PlayerManager::Draw(lumora::IView& view, float scrollX)
{
    lumora::CodeBlockTimer block("Players");
    for (Player& ship : ships)
        ship.Draw(view, scrollX);
}

void PlayerManager::DrawLights(lumora::IView& view, float scrollX)
{
    lumora::CodeBlockTimer block("Players");
    for (Player& ship : ships)
        ship.DrawLights(view, scrollX);
}

void PlayerManager::DrawHud(lumora::IView& view, std::int64_t hiscore)
{
    lumora::CodeBlockTimer block("PlayerManager Hud");
    const float w = world.GetViewWidth();
    const float h = world.GetViewHeight();
    // The head-up display shows only ship 0.
    Player& ship = ships[0];

    if (ship.state->IsInUse())
        DrawEnergyGauge(view, w, h, ship.shownEnergy);

    DrawScoreText(view, w, h, PadScore(ship.score), 0);
    DrawScoreText(view, w, h, "HI " + PadScore(hiscore), lumora::AlignRight);

    // The lives row, bottom right; the last icon stands for the ship in play and shows
    // its explosion while it explodes.
    if (ship.lives == 0)
        return;
    lumora::ISpriteResource* sprites = world.GetServices().GetSpriteResource();
    const int iconFrame = static_cast<int>(ship.baseFrame);
    // Without a sprite resource the sizes are 0, so every icon lands on the same point at the
    // margin.
    const float iconWidth =
        sprites != nullptr ? static_cast<float>(sprites->GetSpriteWidth(SpritePlayerShip, iconFrame)) : 0.0f;
    const float iconHeight =
        sprites != nullptr ? static_cast<float>(sprites->GetSpriteHeight(SpritePlayerShip, iconFrame)) : 0.0f;
    // Icons sit one and a half scaled widths apart, counted leftwards from the right margin: icon
    // 0 is half a spacing in and icon 1 one and a half.
    const float spacing = 1.5f * iconWidth * livesIconScale;
    const float iconY = h - w / 100.0f - iconHeight * livesIconScale / 2.0f;
    const lumora::RenderStyleColoured tint(0.8f, 0.9f, 1.0f, 0.75f);
    for (std::uint32_t i = 0; i < ship.lives; ++i)
    {
        const bool last = i + 1 == ship.lives;
        // The last icon is i = lives - 1, the leftmost one.
        const int set = last && ship.spriteSet != SpritePlayerShip ? ship.spriteSet : SpritePlayerShip;
        const float iconX = w - w / 100.0f - (static_cast<float>(i) + 0.5f) * spacing;
        view.DrawSpriteRotated(set, iconFrame, iconX, iconY, 0.0f, livesIconScale, tint);
    }
}

float PlayerManager::GetCameraTarget()
{
    const float viewWidth = world.GetViewWidth();
    // Either ship being present counts, but the camera follows ship 0's x; with neither present,
    // it aims at the playfield's centre.
    const bool present = ships[0].state->IsShipPresent() || ships[1].state->IsShipPresent();
    const float sx = present ? ships[0].x : playfieldWidth / 2.0f;
    // Linear map: sx 50 gives scroll 0, and each further 1980 in sx adds the full scroll range of
    // playfieldWidth - viewWidth.
    return (playfieldWidth - viewWidth) * (sx - 50.0f) / 1980.0f;
}

void PlayerManager::EndLevel()
{
    for (Player& ship : ships)
    {
        // Ships whose state cannot leave keep that state; every ship is still marked as past the
        // level's end.
        if (ship.state->CanLeave())
            ship.SetState(PlayerState_SpinOff::Instance());
        ship.levelOver = true;
    }
}
