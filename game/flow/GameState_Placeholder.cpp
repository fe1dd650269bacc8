// The stand-in title screen.
#include "game/flow/GameState_Placeholder.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/display/IViewSettings.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/input/FixedControlTable.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/flow/GameResources.h"

#include <cmath>

using lumora::Colour;

GameState_Placeholder::GameState_Placeholder(lumora::IGameServices& services_) : services(services_)
{
    // Every run shows the same sky: the engine's generator starts from the same state each time.
    lumora::RandomNumberGenerator random;
    for (Star& star : stars)
    {
        // x is a fraction of the screen width, scaled when drawn, while y lies in the 1200-unit
        // span the stars scroll through.
        star.x = random.Range(0.0f, 1.0f);
        star.y = random.Range(0.0f, 1200.0f);
        star.speed = random.Range(0.5f, 4.0f);
        // Faster stars are drawn larger: speeds from 0.5 to 4 give sizes from 0.39 to 1.02.
        star.size = 0.3f + star.speed * 0.18f;
    }
}

void GameState_Placeholder::OnSystemKeyPressed(int code)
{
    if (code == lumora::FixedControlCode::Escape)
        services.Exit();
}

void GameState_Placeholder::Activate()
{
    // Restarting the count restarts the logo pulse, the ships' paths and the nebula drift from the
    // same point on each activation.
    frame = 0;
    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
        sound->PlayMusic(MusicNeptune, 1.0f, 0.0f, false);
}

void GameState_Placeholder::Update()
{
    ++frame;
    for (Star& star : stars)
    {
        star.y += star.speed;
        // Stars leave past 1210 and come back just above the top: a star at 1211 moves to -9.
        if (star.y > 1210.0f)
            star.y -= 1220.0f;
    }
}

void GameState_Placeholder::Draw(lumora::IView* view)
{
    if (view == nullptr)
        return;
    lumora::IViewSettings* settings = services.GetViewSettings();
    // Without view settings the scene is laid out as if the view were 1600 by 1200.
    const float width = settings != nullptr ? settings->GetWidth() : 1600.0f;
    const float height = settings != nullptr ? settings->GetHeight() : 1200.0f;
    DrawBackground(*view, width, height);
    DrawShips(*view, width, height);

    const float t = static_cast<float>(frame) / 60.0f;
    // The logo's opacity swings between 0.8 and 1.0.
    const float logoPulse = 0.9f + 0.1f * std::sin(t * 2.0f);
    view->DrawSpriteRotated(SpriteGameLogo, 0, width * 0.5f, height * 0.17f, 0.0f, 1.5f,
                            lumora::RenderStyleTransparent(logoPulse));
    view->DrawText(FontMenu, 44.0f, 0.0f, height * 0.9f, width, 60.0f, "Press Escape to leave",
                   lumora::AlignCentreHorizontally, Colour(200, 220, 255, 200));
    view->DrawText(FontDefault, 24.0f, 0.0f, height - 40.0f, width - 20.0f, 30.0f,
                   std::string(services.GetProductName()) + " " + services.GetVersion(), lumora::AlignRight,
                   Colour(120, 140, 180, 255));
}

void GameState_Placeholder::DrawBackground(lumora::IView& view, float width, float height)
{
    view.Clear(Colour(2, 3, 10));
    view.DrawGradientRectangle(0.0f, 0.0f, width, height, Colour(4, 6, 24), Colour(10, 4, 26),
                               Colour(2, 3, 10), Colour(2, 3, 10));
    // Nebulae drift slower than the stars, tinted blue and drawn much enlarged.
    for (int i = 0; i < 6; ++i)
    {
        const float y =
            std::fmod(static_cast<float>(frame) * 0.35f + static_cast<float>(i) * 260.0f, 1560.0f) - 180.0f;
        const float x = width * (0.12f + 0.16f * static_cast<float>(i));
        // Five sprite frames serve six nebulae, so the sixth reuses frame 0; scales cycle through
        // 7, 8 and 9, and each nebula is turned 61 further than the one before.
        view.DrawSpriteRotated(SpriteNebulae, i % 5, x, y, static_cast<float>(i) * 61.0f, 7.0f + (i % 3),
                               lumora::RenderStyleColoured(0.35f, 0.5f, 1.0f, 0.35f));
    }
    for (const Star& star : stars)
        view.DrawSpriteRotated(SpriteStar, 0, star.x * width, star.y, 0.0f, star.size,
                               lumora::RenderStyleTransparent(0.25f + star.speed * 0.18f));
}

void GameState_Placeholder::DrawShips(lumora::IView& view, float width, float height)
{
    const float t = static_cast<float>(frame) / 60.0f;

    // The Destroyer hovers in the distance, banking gently.
    const int destroyerBank = 12 + static_cast<int>(std::lround(std::sin(t * 0.7f) * 8.0f));
    // The bank term stays within 4 to 20, so the frame drawn runs from 62 to 78 around a middle of
    // 70.
    view.DrawSpriteRotated(SpriteDestroyer, 58 + destroyerBank,
                           width * 0.5f + std::sin(t * 0.5f) * width * 0.2f, height * 0.36f, 0.0f, 1.4f);

    // Interceptors sweep across in a loose line.
    for (int i = 0; i < 4; ++i)
    {
        const float phase = t * 0.9f + static_cast<float>(i) * 0.45f;
        const float x = width * 0.5f + std::sin(phase) * width * 0.38f;
        const float y = height * 0.5f + std::cos(phase * 2.0f) * height * 0.06f;
        // Since x follows sin(phase), a positive cosine means the ship is moving right, which
        // picks frame 100; moving left picks 130.
        const int bank = std::cos(phase) > 0.0f ? 100 : 130;
        // Even-numbered ships are full-size interceptors; odd ones are mini interceptors drawn at
        // 0.75.
        view.DrawSpriteRotated(i % 2 == 0 ? SpriteInterceptor : SpriteMiniInterceptor, bank, x, y, 0.0f,
                               i % 2 == 0 ? 1.0f : 0.75f);
    }

    // The player's ship rolls as it weaves, its jets flickering below it.
    const float weave = std::sin(t * 1.3f);
    const float shipX = width * 0.5f + weave * width * 0.15f;
    const float shipY = height * 0.78f;
    int rollStep = static_cast<int>(std::lround(std::cos(t * 1.3f) * 12.0f));
    // The roll runs from -12 to 12; negative steps wrap to the top of a 128-step range, so -3
    // becomes 125 and is drawn as frame 250.
    if (rollStep < 0)
        rollStep += 128;
    for (float side : {-14.0f, 14.0f})
        view.DrawSpriteRotated(SpritePlayerJet, static_cast<int>(frame / 2) % 6, shipX + side, shipY + 58.0f,
                               0.0f, 1.0f, lumora::RenderStyleTransparent(0.9f));
    view.DrawSpriteRotated(SpritePlayerShip, rollStep * 2, shipX, shipY, 0.0f, 1.0f);

    // Twin bolts stream up from the guns.
    for (int k = 0; k < 5; ++k)
    {
        // Five bolts 140 apart share a 700-unit climb at 22 per update, starting 48 above the
        // ship; each alternates between frames 2 and 3 every three updates.
        const float boltY = shipY - 48.0f - std::fmod(static_cast<float>(frame) * 22.0f + k * 140.0f, 700.0f);
        view.DrawSpriteRotated(SpritePlayerShot, 2 + (frame / 3 + k) % 2, shipX, boltY, 0.0f, 1.0f);
    }
}
