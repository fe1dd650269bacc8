// A pilot's profile in memory: engine settings, game settings and control bindings.
#pragma once

#include "engine/input/CustomControlManager.h"
#include "engine/profiles/PlayerProfileConfigSection.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace lumora
{
class PlayerProfile
{
public:
    static constexpr const char* EngineConfigSection = "EngineConfig";
    static constexpr const char* GameConfigSection = "GameConfig";
    static constexpr const char* ControlsSection = "Controls";
    // A damaged file with endless distinct keys would make every lookup slow; no real profile
    // comes near this.
    static constexpr std::size_t kMaxElementsPerSection = 1024;
    // Settings kept from one file, counted as the lines they take; well below what the reader reads, so
    // everything kept, saved with the section lines and the bindings, reads back whole.
    static constexpr std::size_t kMaxSettingsBytes = 256 * 1024;

    // eventLog null writes to the engine's event log.
    explicit PlayerProfile(std::ostream* eventLog = nullptr);
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;
    virtual ~PlayerProfile() = default;

    // Resets to defaults, then reads the file; false when it cannot be opened or read (the failure and
    // its reason are logged; defaults stay for whatever was not read).
    bool Open(const std::string& path);
    // Replaces the file with the current contents; false (old file intact, reason logged) when that
    // fails, or when the last read of an existing file failed: writing then would put defaults in
    // place of settings that were never read.
    bool Write(const std::string& path);
    // Resets the bindings and rereads only the "Controls" entries; the settings stay as they are.
    bool ReloadControls(const std::string& path);
    // False after a read of an existing file failed, until a whole profile is read successfully.
    bool CanBeSaved() const { return canBeSaved; }

    // Everything Open replaces, so that a failed Open can be undone.
    struct Contents
    {
        PlayerProfileConfigSection engineConfig;
        PlayerProfileConfigSection gameConfig;
        std::vector<int> controlCodes;
        bool canBeSaved = true;
    };
    Contents GetContents();
    void SetContents(const Contents& contents);

    PlayerProfileConfigSection& GetEngineConfig() { return engineConfig; }
    PlayerProfileConfigSection& GetGameConfig() { return gameConfig; }
    CustomControlManager& GetCustomControls() { return customControls; }

private:
    // Applies every entry of the file; settings only when withSettings. context names the operation in
    // the failure's log line.
    bool Read(const std::string& path, bool withSettings, const char* context);
    std::ostream& Log();

    PlayerProfileConfigSection engineConfig;
    PlayerProfileConfigSection gameConfig;
    CustomControlManager customControls;
    std::ostream* eventLog;
    bool canBeSaved = true;
};
} // namespace lumora
