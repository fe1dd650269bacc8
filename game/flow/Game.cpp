// Start-up of the game: the engine, the resource tables, the loading screen and the first screen.
#include "game/flow/Game.h"

#include "engine/display/IView.h"
#include "engine/display/IViewSettings.h"
#include "engine/frame/ApplicationParameters.h"
#include "engine/frame/BatchUtilities.h"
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
#include "engine/system/UserStorageLocator.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GameState_Replay.h"
#include "game/flow/GameStates.h"
#include "game/flow/ReplayDemo.h"
#include "game/flow/ReplayServices.h"
#include "game/flow/ReplayStore.h"
#include "game/level/World.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using lumora::Colour;

namespace
{
// The same two values go to engine.Initialise and to the replay storage locator, so replays are
// stored under the same identity the engine starts with.
const char* const applicationKey = "Elelsmsu_3993vwod";
const char* const companyName = "Kelmora";
} // namespace

void Game::Run(int argc, char** argv)
{
    // The world lives until exit, as do the engine and the screens that hold it; it is made after the engine
    // so that it is destroyed first: it borrows the engine's services.
    lumora::GameEngine& engine = lumora::GameEngine::Get();
    // The world reads the engine through these, so that every game can be recorded exactly as it read it.
    static ReplayServices worldServices(engine);
    static World world(worldServices);
    // The demo is recorded when the game is built, in utility mode, by the game itself.
    lumora::BatchUtilities::Get().AddCommand("/recorddemo", 1,
                                             [&engine](const std::vector<std::string>& operands)
                                             { return ReplayDemo::RecordToFile(engine, operands[0]); });
    // A false return ends Run before any resource is registered or any screen is built.
    if (!engine.Initialise(applicationKey, "v1.00", companyName, "Quorvane", argc, argv, 1200.0f))
        return;
    // Resources are registered before any screen exists, and each file load calls back into
    // OnResourceLoading on this Game to draw the loading bar.
    RegisterResources(engine);

    lumora::IGUIHost* host = engine.GetGUIHost();
    // Without a host there is nothing for the screens, the replay screen or the demo to attach to,
    // so Run stops here.
    if (host == nullptr)
    {
        engine.GetEventLog() << "Game::Run: the engine has no state host; the game cannot show a screen\n";
        return;
    }
    GameStates& states = GameStates::CreateProcessWide(engine, *host, world);
    static ReplayStore replays(lumora::UserStorageLocator("Replays").GetPath(companyName, applicationKey));
    // The in-game screen is given the recording services and the store, so each game played
    // through the world can be saved there.
    static_cast<GameState_InGame*>(states.InGame)->RecordInto(worldServices, replays);
    Replay demo;
    std::string demoProblem;
    // A missing or refused demo is not fatal: the main menu runs without one and the reason goes
    // to the event log.
    if (ReplayDemo::Load(engine.GetVersion(), demo, demoProblem))
        static_cast<GameState_MenuMain*>(states.MenuMain)->SetDemo(demo);
    else
        engine.GetEventLog() << "Game::Run: no demo on the main menu: " << demoProblem << "\n";

    // If the engine offers no profile service, play starts at the new-pilot screen.
    lumora::GameState* first = states.MenuProfileNew;
    if (lumora::IPlayerProfiles* profiles = engine.GetPlayerProfiles())
        first = ChooseFirstScreen(*profiles, states.MenuProfileNew, states.MenuMain, states.MenuProfiles);
    // The replay screen is built with first, so after a replay the game goes on to the screen
    // picked from the profiles.
    static GameState_Replay replayScreen(engine, *host, first);
    // The replay choice comes after the profile choice, so a refused or absent replay falls back
    // to that profile screen.
    if (const lumora::ApplicationParameters* parameters = engine.GetParameters())
        first = ChooseReplay(engine, parameters->GetOperand("/replay"), parameters->Has("/replay"),
                             replayScreen, first);
    engine.Start(first, 0.6f, 100.0f);
}

lumora::GameState* Game::ChooseReplay(lumora::IGameServices& services, const char* path, bool asked,
                                      GameState_Replay& replayScreen, lumora::GameState* first)
{
    if (!asked)
        return first;
    // A "/replay" switch with no operand arrives here as a null path.
    if (path == nullptr)
    {
        services.GetEventLog() << "Replay refused: \"/replay\" must be followed by a replay file\n";
        return first;
    }
    Replay replay;
    std::string reason;
    // The file is checked against the running version; on failure reason says why, and that is
    // logged.
    if (!ReplayStore::Load(path, services.GetVersion(), replay, reason))
    {
        services.GetEventLog() << "Replay refused: " << path << ": " << reason << "\n";
        return first;
    }
    // The replay is moved into the screen, and the local copy is not used afterwards.
    replayScreen.Load(std::move(replay), path);
    return &replayScreen;
}

lumora::GameState* Game::ChooseFirstScreen(lumora::IPlayerProfiles& profiles, lumora::GameState* newPilot,
                                           lumora::GameState* mainMenu, lumora::GameState* pilotList)
{
    const unsigned count = profiles.GetProfileCount();
    if (count == 0)
        return newPilot;
    // Two profiles lead to the pilot list, and so does a single profile that OpenProfile fails to
    // open.
    if (count == 1 && profiles.OpenProfile(profiles.GetProfileName(0)))
        return mainMenu;
    return pilotList;
}

void Game::RegisterResources(lumora::IGameServices& services_)
{
    // The services are stored first because OnResourceLoading reads the view settings through them
    // during the Load calls below.
    services = &services_;
    // Each kind of resource is optional: if its service is missing that kind is skipped, and its
    // loads never add to loadedCount.
    if (lumora::ISpriteResource* sprites = services->GetSpriteResource())
    {
        // Identifiers are allocated for the whole enum before loading, so each loaded id matches
        // its SpriteSetId.
        sprites->AllocateIdentifiers(SpriteSetCount);
        for (int id = 0; id < SpriteSetCount; ++id)
            sprites->Load(*this, id, GameResources::spriteSets[id].name,
                          GameResources::spriteSets[id].framesPerRotation);
    }
    if (lumora::IFontResource* fonts = services->GetFontResource())
    {
        fonts->AllocateIdentifiers(FontCount);
        // The loop starts at FontMenu, so FontDefault is allocated but never loaded here.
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
        // The loop starts after SoundNone, which keeps id 0 unregistered.
        for (int id = SoundNone + 1; id < SoundCount; ++id)
            sounds->Load(*this, id, GameResources::soundNames[id]);
    }
    if (lumora::IStringResource* strings = services->GetStringResource())
    {
        strings->AllocateIdentifiers(GameResources::stringCount);
        for (unsigned id = 0; id < GameResources::stringCount; ++id)
        {
            // Null table entries are skipped rather than passed to Set.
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
    // If the view or the settings are missing nothing is drawn, but the load is still counted at
    // the end.
    if (view != nullptr && services != nullptr && services->GetViewSettings() != nullptr)
    {
        const float w = services->GetViewSettings()->GetWidth();
        const float h = services->GetViewSettings()->GetHeight();
        view->Clear(Colour(0, 0, 0, 255));
        view->DrawSpriteRotated(SpriteKelmoraLogo, 0, 0.5f * w, 0.5f * h, 0.0f, 1.6f);

        // The bar spans the middle half of the width at 80% of the height and is 3.5% of the
        // height tall.
        const float barX = 0.25f * w;
        const float barY = 0.8f * h;
        const float barW = 0.5f * w;
        const float barH = 0.035f * h;
        view->DrawGradientRectangle(barX, barY, barW, barH, Colour(16, 16, 16), Colour(12, 12, 12),
                                    Colour(64, 64, 64), Colour(48, 48, 48));
        // A totalCount of zero would divide by zero, so in that case only the empty frame is
        // drawn.
        if (totalCount != 0)
        {
            // More loads than expected keep the bar full instead of running past its frame.
            const unsigned shown = std::min(loadedCount, totalCount);
            // For example, 26 of 52 loads gives f = 0.5.
            const float f = static_cast<float>(shown) / static_cast<float>(totalCount);
            const auto grey = [](float level)
            {
                const auto v = static_cast<std::uint8_t>(level);
                return Colour(v, v, v, 255);
            };
            // The shades brighten as loading goes on: at f = 0.5, a is 144 and b is 96; when full
            // they are 192 and 128, still within a byte.
            const Colour a = grey(std::round(f * 96.0f) + 96.0f);
            const Colour b = grey(std::round(f * 64.0f) + 64.0f);
            const float m = 0.0025f * h;
            // Before the first loads the bands would be narrower than their margins; a negative width
            // would draw them mirrored, poking out of the bar's frame.
            const float upperWidth = barW * f - 2.0f * m;
            const float lowerWidth =
                static_cast<float>(shown) * barW / static_cast<float>(totalCount) - 2.0f * m;
            // With h = 720 and w = 1280, m is 1.8 and barW is 640, so the upper band first shows
            // once barW*f passes 3.6; one load of 52 already gives about 8.7.
            if (upperWidth > 0.0f)
                view->DrawGradientRectangle(barX + m, barY + m, upperWidth, barH * 0.25f - m,
                                            Colour(64, 64, 64), Colour(48, 48, 48), a, b);
            if (lowerWidth > 0.0f)
                view->DrawGradientRectangle(barX + m, barY + barH * 0.25f, lowerWidth, barH * 0.75f - m, a, b,
                                            Colour(32, 32, 32), Colour(24, 24, 24));
        }
    }
    // The count goes up after drawing, so each screen shows the loads done before this one; the
    // first call draws an empty bar.
    ++loadedCount;
}
