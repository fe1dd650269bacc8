// One section of a profile file ("EngineConfig", "GameConfig"): ordered key=value elements.
#pragma once

#include "engine/system/IGameConfig.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lumora
{
class IPlayerProfiles;

class PlayerProfileConfigElement
{
public:
    PlayerProfileConfigElement(std::string key, std::string value);
    virtual ~PlayerProfileConfigElement() = default;

    // Replaces the value and its integer reading.
    void SetValue(std::string newValue);

    std::string key;
    std::string value;
    int intValue = 0;
};

// Reads a decimal integer the way atoi does (leading blanks, a sign, digits up to the first other
// character), but saturates at the i32 limits instead of overflowing.
int ParseProfileInt(const char* text);
// ASCII-only, locale-independent comparison used for keys.
bool EqualsIgnoreCase(const char* a, const char* b);

class PlayerProfileConfigSection : public IGameConfig
{
public:
    int GetInt(const char* key, int defaultValue) const override;
    int GetInt(const char* key) const override;
    const char* GetString(const char* key, const char* defaultValue) const override;
    const char* GetString(const char* key) const override;
    bool SetInt(const char* key, int value, bool deferSave) override;
    bool SetString(const char* key, const char* value, bool deferSave) override;

    // The profiles whose SaveProfile the setters call; none (the default) means nothing is saved.
    void SetSaveTarget(IPlayerProfiles* target) { saveTarget = target; }
    void Clear() { elements.clear(); }
    std::size_t GetCount() const { return elements.size(); }
    const PlayerProfileConfigElement& GetElement(std::size_t index) const { return elements[index]; }
    // Null when absent.
    const PlayerProfileConfigElement* Find(const char* key) const;

private:
    PlayerProfileConfigElement* FindMutable(const char* key);

    std::vector<PlayerProfileConfigElement> elements;
    IPlayerProfiles* saveTarget = nullptr;
};
} // namespace lumora
