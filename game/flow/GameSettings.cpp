// The game's stored settings.
#include "game/flow/GameSettings.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IViewSettings.h"
#include "engine/frame/IGameServices.h"
#include "engine/profiles/IGameConfig.h"

#include <algorithm>

namespace
{
lumora::IGameServices* services = nullptr;

lumora::IGameConfig* Config()
{
    return services != nullptr ? services->GetGameConfig() : nullptr;
}

void Store(const char* key, int value)
{
    if (lumora::IGameConfig* config = Config())
        config->SetInt(key, value, false);
}

int Read(const char* key)
{
    lumora::IGameConfig* config = Config();
    return config != nullptr ? config->GetInt(key, 0) : 0;
}
} // namespace

void GameSettings::SetServices(lumora::IGameServices* services_)
{
    services = services_;
}

void GameSettings::SetDifficulty(int difficulty)
{
    Store(difficultyKey, difficulty);
}

int GameSettings::GetDifficulty()
{
    // A hand-edited profile may hold anything; the world only has rows for these levels.
    return std::clamp(Read(difficultyKey), minimumDifficulty, maximumDifficulty);
}

void GameSettings::SetHardcoreMode(bool hardcore)
{
    Store(hardcoreKey, hardcore ? 1 : 0);
}

bool GameSettings::IsHardcoreMode()
{
    return Read(hardcoreKey) == 1;
}

void GameSettings::SetSoundVolume(float percent)
{
    if (services != nullptr && services->GetSoundPlayer() != nullptr)
        services->GetSoundPlayer()->SetSoundVolume(percent);
}

void GameSettings::SetMusicVolume(float percent)
{
    if (services != nullptr && services->GetSoundPlayer() != nullptr)
        services->GetSoundPlayer()->SetMusicVolume(percent);
}

void GameSettings::SetBrightness(float brightness)
{
    if (services != nullptr && services->GetViewSettings() != nullptr)
        services->GetViewSettings()->SetBrightness(brightness);
}
