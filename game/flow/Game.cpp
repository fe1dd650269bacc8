// Start-up of the game: the engine, the resource tables, the loading screen and the first screen.
#include "game/flow/Game.h"

#include "engine/display/IView.h"
#include "engine/display/IViewSettings.h"
#include "engine/frame/GameEngine.h"
#include "engine/input/ICustomControlResource.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "engine/resources/IFontResource.h"
#include "engine/resources/IMusicResource.h"
#include "engine/resources/ISoundResource.h"
#include "engine/resources/ISpriteResource.h"
#include "engine/resources/IStringResource.h"
#include "game/flow/GameResources.h"
#include "game/flow/GameState_Placeholder.h"

#include <cmath>
#include <cstdint>

using lumora::Colour;

void Game::Run(int argc, char** argv)
{
    lumora::GameEngine& engine = lumora::GameEngine::Get();
    if (!engine.Initialise("Elelsmsu_3993vwod", "v1.00", "Kelmora", "Quorvane", argc, argv, 1200.0f))
        return;
    RegisterResources(engine);

    // With exactly one pilot the game starts as that pilot; the pilot menus choose otherwise.
    lumora::IPlayerProfiles* profiles = engine.GetPlayerProfiles();
    if (profiles != nullptr && profiles->GetProfileCount() == 1)
        profiles->OpenProfile(profiles->GetProfileName(0));

    // Until the menus exist the first screen is the title placeholder.
    static GameState_Placeholder placeholder(engine);
    engine.Start(&placeholder, 0.6f, 100.0f);
}

void Game::RegisterResources(lumora::IGameServices& services_)
{
    services = &services_;
    if (lumora::ISpriteResource* sprites = services->GetSpriteResource())
    {
        sprites->AllocateIdentifiers(SpriteSetCount);
        for (int id = 0; id < SpriteSetCount; ++id)
            sprites->Load(*this, id, GameResources::spriteSets[id].name,
                          GameResources::spriteSets[id].framesPerRotation);
    }
    if (lumora::IFontResource* fonts = services->GetFontResource())
    {
        fonts->AllocateIdentifiers(FontCount);
        for (int id = FontMenu; id < FontCount; ++id)
            fonts->Load(*this, id, GameResources::fontNames[id]);
    }
    if (lumora::IMusicResource* music = services->GetMusicResource())
    {
        music->AllocateIdentifiers(MusicCount);
        for (int id = 0; id < MusicCount; ++id)
            music->Load(*this, id, GameResources::musicNames[id]);
    }
    if (lumora::ISoundResource* sounds = services->GetSoundResource())
    {
        sounds->AllocateIdentifiers(SoundCount);
        for (int id = SoundNone + 1; id < SoundCount; ++id)
            sounds->Load(*this, id, GameResources::soundNames[id]);
    }
    if (lumora::IStringResource* strings = services->GetStringResource())
    {
        strings->AllocateIdentifiers(GameResources::stringCount);
        for (unsigned id = 0; id < GameResources::stringCount; ++id)
        {
            if (GameResources::strings[id] != nullptr)
                strings->Set(id, GameResources::strings[id]);
        }
    }
    if (lumora::ICustomControlResource* controls = services->GetCustomControlResource())
    {
        controls->AllocateIdentifiers(static_cast<int>(GameResources::customControlCount));
        for (unsigned id = 0; id < GameResources::customControlCount; ++id)
            controls->Initialise(static_cast<int>(id), GameResources::customControls[id].defaultCode,
                                 GameResources::customControls[id].nameId);
    }
}

void Game::OnResourceLoading(lumora::IView* view, const char*)
{
    if (view != nullptr && services != nullptr && services->GetViewSettings() != nullptr)
    {
        const float w = services->GetViewSettings()->GetWidth();
        const float h = services->GetViewSettings()->GetHeight();
        view->Clear(Colour(0, 0, 0, 255));
        view->DrawSpriteRotated(SpriteKelmoraLogo, 0, 0.5f * w, 0.5f * h, 0.0f, 1.6f);

        const float barX = 0.25f * w;
        const float barY = 0.8f * h;
        const float barW = 0.5f * w;
        const float barH = 0.035f * h;
        view->DrawGradientRectangle(barX, barY, barW, barH, Colour(16, 16, 16), Colour(12, 12, 12),
                                    Colour(64, 64, 64), Colour(48, 48, 48));
        if (totalCount != 0)
        {
            const float f = static_cast<float>(loadedCount) / static_cast<float>(totalCount);
            const auto grey = [](float level)
            {
                const auto v = static_cast<std::uint8_t>(level);
                return Colour(v, v, v, 255);
            };
            const Colour a = grey(std::round(f * 96.0f) + 96.0f);
            const Colour b = grey(std::round(f * 64.0f) + 64.0f);
            const float m = 0.0025f * h;
            view->DrawGradientRectangle(barX + m, barY + m, barW * f - 2.0f * m, barH * 0.25f - m,
                                        Colour(64, 64, 64), Colour(48, 48, 48), a, b);
            view->DrawGradientRectangle(
                barX + m, barY + barH * 0.25f,
                static_cast<float>(loadedCount) * barW / static_cast<float>(totalCount) - 2.0f * m,
                barH * 0.75f - m, a, b, Colour(32, 32, 32), Colour(24, 24, 24));
        }
    }
    ++loadedCount;
}
