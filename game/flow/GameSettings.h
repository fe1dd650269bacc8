// The few settings the game keeps in the current pilot's profile, and the engine settings the menus change.
#pragma once

namespace lumora
{
class IGameServices;
}

class GameSettings
{
public:
    // The services every operation goes through; Game sets them at start-up, tests set a double.
    // With none set, setters do nothing and getters give the defaults.
    static void SetServices(lumora::IGameServices* services);

    // -2 "Space Slug" to 3 "Impossible"; 0 "Normal" when none is stored. A stored value outside that
    // range reads as the nearest level.
    static void SetDifficulty(int difficulty);
    static int GetDifficulty();
    static void SetHardcoreMode(bool hardcore);
    // Only a stored 1 is hardcore: any other value, or none, is the default mode.
    static bool IsHardcoreMode();
    static void SetSoundVolume(float percent);
    static void SetMusicVolume(float percent);
    static void SetBrightness(float brightness);

    static constexpr int minimumDifficulty = -2;
    static constexpr int maximumDifficulty = 3;
    static constexpr const char* difficultyKey = "difficulty";
    static constexpr const char* hardcoreKey = "hardcoremodeflag";
};
