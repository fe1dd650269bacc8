// A section of key=value settings: in the game, a section of the current pilot's profile. It sits below the
// profiles so that the parts a profile holds (the bindings) and the display can keep settings in it.
#pragma once

namespace lumora
{
class IGameConfig
{
public:
    virtual ~IGameConfig() = default;
    // Keys match case-insensitively (ASCII); an absent key gives the default.
    virtual int GetInt(const char* key, int defaultValue) const = 0;
    virtual int GetInt(const char* key) const = 0;
    virtual const char* GetString(const char* key, const char* defaultValue) const = 0;
    virtual const char* GetString(const char* key) const = 0;
    // Update the element if the key exists, else append it; then save the profile unless deferSave.
    // False when that save failed (the setting is kept in memory), so a caller can tell the player.
    virtual bool SetInt(const char* key, int value, bool deferSave) = 0;
    virtual bool SetString(const char* key, const char* value, bool deferSave) = 0;
};
} // namespace lumora
