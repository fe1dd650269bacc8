// The engine's services for game code stepped without a window: every getter answers a working object (never
// null). Sound, view settings, sprites and held controls are test doubles a test may replace with its own;
// strings, fonts, sound and music registries, bindings and profiles are the engine's own, kept off disk.
#pragma once

#include "engine/audio/SilentAudioBackEnd.h"
#include "engine/collision/SpriteCollisionChecker.h"
#include "engine/frame/IGameServices.h"
#include "engine/input/CustomControlManager.h"
#include "engine/profiles/PlayerProfileManager.h"
#include "engine/resources/FontResource.h"
#include "engine/audio/MusicResource.h"
#include "engine/audio/SoundResource.h"
#include "engine/resources/StringResource.h"
#include "support/FakeControlStates.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeSpriteResource.h"
#include "support/FakeViewSettings.h"
#include "support/FakeWebInterface.h"

#include <memory>
#include <sstream>
#include <string>

namespace lumora_test
{
class FakeGameServices : public lumora::IGameServices
{
public:
    FakeGameServices()
        : soundResource([] { return std::unique_ptr<lumora::IAudioBuffer>(new lumora::SilentAudioBuffer()); },
                        "/nonexistent/quorvane-test-sounds/", &eventLog),
          musicResource("/nonexistent/quorvane-test-sounds/", &eventLog), profiles(&eventLog),
          controls(&eventLog)
    {
        controls.SetControlStates(controlStatesInUse);
        // The dead zone is kept in the (unsaved) pilot's engine settings, as in the game.
        controls.SetEngineConfig(&profiles.GetEngineConfig());
    }
    FakeGameServices(const FakeGameServices&) = delete;
    FakeGameServices& operator=(const FakeGameServices&) = delete;

    // Plug in the test's own double; null puts the built-in one back. The caller keeps ownership.
    void UseSoundPlayer(lumora::ISoundPlayer* player) { soundPlayerInUse = player ? player : &soundPlayer; }
    void UseViewSettings(lumora::IViewSettings* settings)
    {
        viewSettingsInUse = settings ? settings : &viewSettings;
    }
    // The collision checker follows the sprite registry, as the engine's follows the display's registry.
    void UseSpriteResource(lumora::ISpriteResource* resource)
    {
        spritesInUse = resource ? resource : &sprites;
        collisions = std::make_unique<lumora::SpriteCollisionChecker>(*spritesInUse);
    }
    // The custom controls read held states from here too.
    void UseControlStates(lumora::IControlStatesFixed* states)
    {
        controlStatesInUse = states ? states : &controlStates;
        controls.SetControlStates(controlStatesInUse);
        controlsInUse->SetControlStates(controlStatesInUse);
    }
    // Bindings and dead zone of the current pilot's profile, as the engine serves them, so that what a
    // screen binds is what the pilot's file gets; the caller registers the controls on them.
    void UseProfileControls()
    {
        controlsInUse = &profiles.GetCustomControls();
        controlsInUse->SetControlStates(controlStatesInUse);
    }

    // The built-in doubles, for a test to set up and inspect.
    FakeSoundPlayer soundPlayer;
    FakeViewSettings viewSettings;
    FakeSpriteResource sprites;
    FakeControlStates controlStates;
    FakeWebInterface web;
    // Everything written to GetEventLog.
    std::ostringstream eventLog;
    lumora::StringResource strings;
    lumora::FontResource fonts;
    lumora::SoundResource soundResource;
    lumora::MusicResource musicResource;
    // No profile folder: nothing is listed, opened or saved, and settings stay in memory.
    lumora::PlayerProfileManager profiles;
    lumora::CustomControlManager controls;
    int exits = 0;
    // What GetDate answers: a fixed day, so that what a test writes is the same on every run.
    std::string date = "2026-03-14";
    std::string exitUrl;

    const char* GetProductName() override { return "Quorvane"; }
    const char* GetVersion() override { return "v1.00"; }
    lumora::IViewSettings* GetViewSettings() override { return viewSettingsInUse; }
    lumora::ISpriteResource* GetSpriteResource() override { return spritesInUse; }
    lumora::IFontResource* GetFontResource() override { return &fonts; }
    lumora::IStringResource* GetStringResource() override { return &strings; }
    lumora::ISoundResource* GetSoundResource() override { return &soundResource; }
    lumora::IMusicResource* GetMusicResource() override { return &musicResource; }
    lumora::ICustomControlResource* GetCustomControlResource() override
    {
        return &controlsInUse->GetResource();
    }
    lumora::ICollisionChecker* GetCollisionChecker() override { return collisions.get(); }
    lumora::ISoundPlayer* GetSoundPlayer() override { return soundPlayerInUse; }
    lumora::IControlStatesFixed* GetControlStates() override { return controlStatesInUse; }
    lumora::ICustomControls* GetCustomControls() override { return controlsInUse; }
    lumora::IPlayerProfiles* GetPlayerProfiles() override { return &profiles; }
    lumora::IGameConfig* GetGameConfig() override { return &profiles.GetGameConfig(); }
    lumora::IWebInterface* GetWebInterface() override { return &web; }
    std::ostream& GetEventLog() override { return eventLog; }
    std::string GetDate() override { return date; }
    void ExitAndOpenUrl(const std::string& url) override
    {
        exitUrl = url;
        ++exits;
    }
    void Exit() override { ++exits; }

private:
    lumora::ISoundPlayer* soundPlayerInUse = &soundPlayer;
    lumora::IViewSettings* viewSettingsInUse = &viewSettings;
    lumora::ISpriteResource* spritesInUse = &sprites;
    lumora::IControlStatesFixed* controlStatesInUse = &controlStates;
    lumora::CustomControlManager* controlsInUse = &controls;
    std::unique_ptr<lumora::SpriteCollisionChecker> collisions =
        std::make_unique<lumora::SpriteCollisionChecker>(sprites);
};
} // namespace lumora_test
