// Start-up of the game: the engine, the resource tables, the loading screen and the first screen.
#include "game/flow/Game.h"

#include "engine/display/IView.h"
#include "engine/display/IViewSettings.h"
#include "engine/frame/GameEngine.h"
#include "engine/gui/GUIForm.h"
#include "engine/frame/IGUIHost.h"
#include "engine/input/ICustomControlResource.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "engine/resources/IFontResource.h"
#include "engine/resources/IMusicResource.h"
#include "engine/resources/ISoundResource.h"
#include "engine/resources/ISpriteResource.h"
#include "engine/resources/IStringResource.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GameStates.h"
#include "game/level/World.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using lumora::Colour;

void Game::Run(int argc, char** argv)
{
    // The world lives until exit, as do the engine and the screens that hold it; it is made after the engine
    // so that it is destroyed first: it borrows the engine's services.
    lumora::GameEngine& engine = lumora::GameEngine::Get();
    static World world(engine);
    if (!engine.Initialise("Elelsmsu_3993vwod", "v1.00", "Kelmora", "Quorvane", argc, argv, 1200.0f))
        return;
    RegisterResources(engine);

    lumora::IGUIHost* host = engine.GetGUIHost();
    if (host == nullptr)
    {
        engine.GetEventLog() << "Game::Run: the engine has no state host; the game cannot show a screen\n";
        return;
    }
    GameStates& states = GameStates::CreateProcessWide(engine, *host, world);
    lumora::GameState* first = states.MenuProfileNew;
    if (lumora::IPlayerProfiles* profiles = engine.GetPlayerProfiles())
        first = ChooseFirstScreen(*profiles, states.MenuProfileNew, states.MenuMain, states.MenuProfiles);
    engine.Start(first, 0.6f, 100.0f);
}

lumora::GameState* Game::ChooseFirstScreen(lumora::IPlayerProfiles& profiles, lumora::GameState* newPilot,
                                           lumora::GameState* mainMenu, lumora::GameState* pilotList)
{
    const unsigned count = profiles.GetProfileCount();
    if (count == 0)
        return newPilot;
    if (count == 1 && profiles.OpenProfile(profiles.GetProfileName(0)))
        return mainMenu;
    return pilotList;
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
            // More loads than expected keep the bar full instead of running past its frame.
            const unsigned shown = std::min(loadedCount, totalCount);
            const float f = static_cast<float>(shown) / static_cast<float>(totalCount);
            const auto grey = [](float level)
            {
                const auto v = static_cast<std::uint8_t>(level);
                return Colour(v, v, v, 255);
            };
            const Colour a = grey(std::round(f * 96.0f) + 96.0f);
            const Colour b = grey(std::round(f * 64.0f) + 64.0f);
            const float m = 0.0025f * h;
            // Before the first loads the bands would be narrower than their margins; a negative width
            // would draw them mirrored, poking out of the bar's frame.
            const float upperWidth = barW * f - 2.0f * m;
            const float lowerWidth =
                static_cast<float>(shown) * barW / static_cast<float>(totalCount) - 2.0f * m;
            if (upperWidth > 0.0f)
                view->DrawGradientRectangle(barX + m, barY + m, upperWidth, barH * 0.25f - m,
                                            Colour(64, 64, 64), Colour(48, 48, 48), a, b);
            if (lowerWidth > 0.0f)
                view->DrawGradientRectangle(barX + m, barY + barH * 0.25f, lowerWidth, barH * 0.75f - m, a, b,
                                            Colour(32, 32, 32), Colour(24, 24, 24));
        }
    }
    ++loadedCount;
}
