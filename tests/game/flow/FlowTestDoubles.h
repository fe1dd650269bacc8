// Test doubles for the game flow: engine services over real binding and string tables, recording
// registries, a profile list and a settings section, and a sound player that records music calls.
#pragma once

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IViewSettings.h"
#include "engine/frame/IGameServices.h"
#include "engine/input/CustomControlManager.h"
#include "engine/profiles/IGameConfig.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "engine/resources/IFontResource.h"
#include "engine/resources/IMusicResource.h"
#include "engine/resources/IResourceLoadEvent.h"
#include "engine/resources/ISoundResource.h"
#include "engine/resources/ISpriteResource.h"
#include "engine/resources/StringResource.h"
#include "tests/engine/gui/GUITestDoubles.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace flow_test
{
// One registry call: which registry, its identifier and name, and the frames per rotation of a sprite set.
struct Registration
{
    std::string registry;
    unsigned id;
    std::string name;
    int framesPerRotation;
};

// The sprite registry; it also keeps the other registries' calls in one shared list, and announces each
// load as the engine's registries do.
class RecordingRegistries : public lumora::ISpriteResource
{
public:
    std::vector<Registration> loads;
    std::map<std::string, unsigned> allocated;
    lumora::IView* loadingView = nullptr;

    void Announce(lumora::IResourceLoadEvent& listener, const char* registry, unsigned id, const char* name,
                  int framesPerRotation)
    {
        listener.OnResourceLoading(loadingView, name);
        loads.push_back({registry, id, name, framesPerRotation});
    }

    // Sprite sets.
    void AllocateIdentifiers(unsigned int count) override { allocated["sprite"] = count; }
    void Load(lumora::IResourceLoadEvent& listener, unsigned int id, const char* name,
              std::int32_t framesPerRotation) override
    {
        Announce(listener, "sprite", id, name, framesPerRotation);
    }
    std::int32_t GetSpriteWidth(int, int) override { return 0; }
    std::int32_t GetSpriteHeight(int, int) override { return 0; }
    std::int32_t GetHandleX(int, int) override { return 0; }
    std::int32_t GetHandleY(int, int) override { return 0; }
    std::int32_t GetFrameForAngle(int, int baseFrame, float, float& residual) override
    {
        residual = 0.0f;
        return baseFrame;
    }
    std::int32_t GetFrameForAngle(int, int baseFrame, float) override { return baseFrame; }
    float GetAverageBrightness(int, int) override { return 0.0f; }
    lumora::RgbTriple GetAverageColour(int, int) override { return {}; }
    float GetScaledRadius(int, int, float) override { return 0.0f; }
    float GetRadius(int, int) override { return 0.0f; }
};

// The three other registries share one interface shape, so each gets a small adaptor over the recorder.
template <class Interface> class RecordingRegistry : public Interface
{
public:
    RecordingRegistry(RecordingRegistries& recorder, const char* registry)
        : recorder(recorder), registry(registry)
    {
    }
    void AllocateIdentifiers(unsigned int count) override { recorder.allocated[registry] = count; }
    void Load(lumora::IResourceLoadEvent& listener, unsigned int id, const char* name) override
    {
        recorder.Announce(listener, registry, id, name, 0);
    }

private:
    RecordingRegistries& recorder;
    const char* registry;
};

class RecordingFonts : public RecordingRegistry<lumora::IFontResource>
{
public:
    using RecordingRegistry::RecordingRegistry;
    void MeasureText(int, float, const char*, float& width, float& height) override { width = height = 0.0f; }
};

using RecordingMusic = RecordingRegistry<lumora::IMusicResource>;
using RecordingSounds = RecordingRegistry<lumora::ISoundResource>;

// A pilot list on disk: the names, and which of them can be read.
class FakeProfiles : public lumora::IPlayerProfiles
{
public:
    std::vector<std::string> names;
    std::vector<std::string> unreadable;
    std::vector<std::string> opened;
    std::string current;

    unsigned int GetProfileCount() const override { return static_cast<unsigned>(names.size()); }
    const char* GetProfileName(unsigned int index) const override
    {
        return index < names.size() ? names[index].c_str() : "";
    }
    bool CreateProfile(const char*) override { return false; }
    bool RenameProfile(const char*, const char*) override { return false; }
    bool DeleteProfile(const char*) override { return false; }
    bool OpenProfile(const char* name) override
    {
        opened.push_back(name);
        current = name;
        for (const std::string& bad : unreadable)
            if (bad == name)
                return false;
        return true;
    }
    bool SaveProfile() override { return true; }
    const char* GetCurrentProfileName() const override { return current.c_str(); }
    bool ReloadControls() override { return true; }
};

// A settings section; keys compare exactly, which is all the game's fixed keys need.
class FakeConfig : public lumora::IGameConfig
{
public:
    std::map<std::string, int> ints;
    std::vector<bool> deferredSaves;

    int GetInt(const char* key, int defaultValue) const override
    {
        auto it = ints.find(key);
        return it == ints.end() ? defaultValue : it->second;
    }
    int GetInt(const char* key) const override { return GetInt(key, 0); }
    const char* GetString(const char*, const char* defaultValue) const override { return defaultValue; }
    const char* GetString(const char*) const override { return ""; }
    void SetInt(const char* key, int value, bool deferSave) override
    {
        ints[key] = value;
        deferredSaves.push_back(deferSave);
    }
    void SetString(const char*, const char*, bool) override {}
};

// Records the music calls; the test sets the playing offset.
class FakeSoundPlayer : public lumora::ISoundPlayer
{
public:
    struct MusicCall
    {
        unsigned musicId;
        float volume;
        float fadeSeconds;
        bool restart;
    };
    std::vector<MusicCall> music;
    std::vector<float> pitches;
    int pauses = 0;
    float soundVolume = 100.0f;
    float musicVolume = 100.0f;
    float offset = 0.0f;

    void SetSoundVolume(float percent) override { soundVolume = percent; }
    float GetSoundVolume() override { return soundVolume; }
    void PlaySound(unsigned int, unsigned int, float, float) override {}
    void PlayLoop(unsigned int, unsigned int, float, float) override {}
    void SetMusicVolume(float percent) override { musicVolume = percent; }
    float GetMusicVolume() override { return musicVolume; }
    void PlayMusic(unsigned int musicId, float volume, float fadeSeconds, bool restart) override
    {
        music.push_back({musicId, volume, fadeSeconds, restart});
    }
    void PauseMusic() override { ++pauses; }
    bool IsMusicPlaying(unsigned int musicId) override
    {
        return !music.empty() && music.back().musicId == musicId;
    }
    float GetMusicDuration() override { return 0.0f; }
    float GetMusicPlayingOffset() override { return offset; }
    void SetMusicPitch(float pitch) override { pitches.push_back(pitch); }
    float GetMusicChannelAVolume() override { return 0.0f; }
    float GetMusicChannelBVolume() override { return 0.0f; }
};

class FakeViewSettings : public lumora::IViewSettings
{
public:
    float width = 1600.0f;
    float height = 1200.0f;
    float brightness = 50.0f;

    float GetWidth() override { return width; }
    float GetHeight() override { return height; }
    void SetBrightness(float value) override { brightness = value; }
    void ResetBrightness() override { brightness = 50.0f; }
    float GetBrightness() override { return brightness; }
};

// Engine services for the game flow; every getter answers, none returns null.
class FakeServices : public lumora::IGameServices
{
public:
    RecordingRegistries sprites;
    RecordingFonts fonts{sprites, "font"};
    RecordingMusic tracks{sprites, "music"};
    RecordingSounds sounds{sprites, "sound"};
    lumora::StringResource strings;
    std::ostringstream log;
    lumora::CustomControlManager controls{&log};
    lumora_test::FakeControlStates held;
    FakeSoundPlayer player;
    FakeViewSettings view;
    FakeProfiles profiles;
    FakeConfig config;
    int exits = 0;

    FakeServices() { controls.SetControlStates(&held); }

    const char* GetProductName() override { return "Quorvane"; }
    const char* GetVersion() override { return "v1.00"; }
    lumora::IViewSettings* GetViewSettings() override { return &view; }
    lumora::ISpriteResource* GetSpriteResource() override { return &sprites; }
    lumora::IFontResource* GetFontResource() override { return &fonts; }
    lumora::IStringResource* GetStringResource() override { return &strings; }
    lumora::ISoundResource* GetSoundResource() override { return &sounds; }
    lumora::IMusicResource* GetMusicResource() override { return &tracks; }
    lumora::ICustomControlResource* GetCustomControlResource() override { return &controls.GetResource(); }
    lumora::ICollisionChecker* GetCollisionChecker() override { return nullptr; }
    lumora::ISoundPlayer* GetSoundPlayer() override { return &player; }
    lumora::IControlStatesFixed* GetControlStates() override { return &held; }
    lumora::ICustomControls* GetCustomControls() override { return &controls; }
    lumora::IPlayerProfiles* GetPlayerProfiles() override { return &profiles; }
    lumora::IGameConfig* GetGameConfig() override { return &config; }
    lumora::IWebInterface* GetWebInterface() override { return nullptr; }
    std::ostream& GetEventLog() override { return log; }
    void ExitAndOpenUrl(const std::string&) override { ++exits; }
    void Exit() override { ++exits; }
};

// Keeps the gradient rectangles a loading screen draws, with their corner colours.
class GradientView : public lumora_test::RecordingView
{
public:
    struct Gradient
    {
        float x, y, w, h;
        lumora::Colour c1, c2, c3, c4;
    };
    std::vector<Gradient> gradients;
    int sprites = 0;

    void DrawGradientRectangle(float x, float y, float w, float h, lumora::Colour c1, lumora::Colour c2,
                               lumora::Colour c3, lumora::Colour c4) override
    {
        gradients.push_back({x, y, w, h, c1, c2, c3, c4});
    }
    void DrawSpriteRotated(int, int, float, float, float, float) override { ++sprites; }
};
} // namespace flow_test
