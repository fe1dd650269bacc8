// The pilots' profiles: the files in the user's "Profiles" folder and the one that is current.
#pragma once

#include "engine/profiles/IPlayerProfiles.h"
#include "engine/profiles/PlayerProfile.h"

#include <ostream>
#include <string>
#include <vector>

namespace lumora
{
class PlayerProfileManager : public IPlayerProfiles
{
public:
    // The process-wide instance, with the current profile, its settings and its controls.
    static PlayerProfileManager& Get();

    // eventLog null writes to the engine's event log.
    explicit PlayerProfileManager(std::ostream* eventLog = nullptr);

    // Points the manager at <user data>/<company>/<application key>/Profiles/ and lists it.
    void Initialise(const std::string& companyName, const std::string& applicationKey);
    // Uses the given folder (ending in '/') and lists it.
    void SetFolder(const std::string& folderPath);
    const std::string& GetFolder() const override { return folder; }

    // Names become file names: empty, ".", "..", and names with '/' are refused.
    static bool IsValidName(const char* name);

    unsigned int GetProfileCount() const override;
    const char* GetProfileName(unsigned int index) const override;
    bool CreateProfile(const char* name) override;
    bool RenameProfile(const char* oldName, const char* newName) override;
    bool DeleteProfile(const char* name) override;
    bool OpenProfile(const char* name) override;
    bool SaveProfile() override;
    const char* GetCurrentProfileName() const override;
    bool ReloadControls() override;

    PlayerProfile& GetProfile() { return profile; }
    // The engine's own settings ("SoundVolume", "MusicVolume", "Brightness", ...).
    PlayerProfileConfigSection& GetEngineConfig() { return profile.GetEngineConfig(); }
    // The game's settings, IGameServices::GetGameConfig.
    PlayerProfileConfigSection& GetGameConfig() { return profile.GetGameConfig(); }
    CustomControlManager& GetCustomControls() { return profile.GetCustomControls(); }

private:
    void RefreshProfileList();
    std::string PathFor(const std::string& name) const { return folder + name + ".cfg"; }

    std::string folder;
    std::vector<std::string> names;
    PlayerProfile profile;
    std::string currentName;
    std::string currentPath;
};
} // namespace lumora
