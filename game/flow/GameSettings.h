// The few settings the game keeps in the current pilot's profile, and the engine settings the menus change.
#pragma once

namespace lumora
{
class IGameServices;
}

class GameSettings
{
public:
    // Every operation goes through services, which must outlive this view of them. Without a game
    // configuration, sound player or view settings there, setters do nothing and getters give the defaults.
    explicit GameSettings(lumora::IGameServices& services) : services(services) {}

    // -2 "Space Slug" to 3 "Impossible"; 0 "Normal" when none is stored. A stored value outside that
    // range reads as the nearest level.
    void SetDifficulty(int difficulty);
    int GetDifficulty() const;
    void SetHardcoreMode(bool hardcore);
    // Only a stored 1 is hardcore: any other value, or none, is the default mode.
    bool IsHardcoreMode() const;
    void SetSoundVolume(float percent);
    void SetMusicVolume(float percent);
    void SetBrightness(float brightness);

    static constexpr int minimumDifficulty = -2;
    static constexpr int maximumDifficulty = 3;
    static constexpr const char* difficultyKey = "difficulty";
    static constexpr const char* hardcoreKey = "hardcoremodeflag";

private:
    void Store(const char* key, int value);
    int Read(const char* key) const;

    lumora::IGameServices& services;
};
