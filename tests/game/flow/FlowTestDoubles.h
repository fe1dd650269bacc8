// Test doubles for the game flow: registries that record what the game registers, and a pilot list on disk.
#pragma once

#include "engine/profiles/IPlayerProfiles.h"
#include "engine/resources/IFontResource.h"
#include "engine/resources/IMusicResource.h"
#include "engine/resources/IResourceLoadEvent.h"
#include "engine/resources/ISoundResource.h"
#include "engine/resources/ISpriteResource.h"
#include "support/FakeGameServices.h"

#include <map>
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

// The shared fake services with every file registry replaced by a recorder.
class RecordingServices : public lumora_test::FakeGameServices
{
public:
    RecordingRegistries recorder;
    RecordingFonts recordingFonts{recorder, "font"};
    RecordingMusic recordingMusic{recorder, "music"};
    RecordingSounds recordingSounds{recorder, "sound"};

    RecordingServices() { UseSpriteResource(&recorder); }
    lumora::IFontResource* GetFontResource() override { return &recordingFonts; }
    lumora::IMusicResource* GetMusicResource() override { return &recordingMusic; }
    lumora::ISoundResource* GetSoundResource() override { return &recordingSounds; }
};

// A pilot list on disk: the names, and which of them cannot be read.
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
    const std::string& GetFolder() const override { return folder; }
    std::string folder;
    bool ReloadControls() override { return true; }
};
} // namespace flow_test
