// The game's stored settings.
#include "game/flow/GameSettings.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IViewSettings.h"
#include "engine/frame/IGameServices.h"
#include "engine/system/IGameConfig.h"

#include <algorithm>

// With no game configuration the value is dropped without notice. Otherwise it goes to SetInt,
// with false passed as its third argument.
void GameSettings::Store(const char* key, int value)
{
    if (lumora::IGameConfig* config = services.GetGameConfig())
        config->SetInt(key, value, false);
}

// Gives 0 when there is no configuration. Otherwise 0 is passed as GetInt's default, so every
// getter here starts from 0 for a missing key.
int GameSettings::Read(const char* key) const
{
    lumora::IGameConfig* config = services.GetGameConfig();
    return config != nullptr ? config->GetInt(key, 0) : 0;
}

void GameSettings::SetDifficulty(int difficulty)
{
    // The value is stored unclamped: only GetDifficulty limits it, so a stored -5 stays in the
    // profile and reads back as -2.
    Store(difficultyKey, difficulty);
}

int GameSettings::GetDifficulty() const
{
    // A hand-edited profile may hold anything; the world only has rows for these levels.
    return std::clamp(Read(difficultyKey), minimumDifficulty, maximumDifficulty);
}

void GameSettings::SetHardcoreMode(bool hardcore)
{
    Store(hardcoreKey, hardcore ? 1 : 0);
}

bool GameSettings::IsHardcoreMode() const
{
    // The setter writes only 0 or 1, so a 2 can only come from an edited profile, and it reads as
    // false.
    return Read(hardcoreKey) == 1;
}

void GameSettings::SetSoundVolume(float percent)
{
    // The volumes and brightness are not stored through Store: they go straight to the engine
    // objects, and are skipped when those are absent.
    if (lumora::ISoundPlayer* player = services.GetSoundPlayer())
        player->SetSoundVolume(percent);
}

void GameSettings::SetMusicVolume(float percent)
{
    if (lumora::ISoundPlayer* player = services.GetSoundPlayer())
        player->SetMusicVolume(percent);
}

void GameSettings::SetBrightness(float brightness)
{
    if (lumora::IViewSettings* view = services.GetViewSettings())
        view->SetBrightness(brightness);
}
