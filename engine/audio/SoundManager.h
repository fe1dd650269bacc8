// Plays sound effects, per-frame loops and cross-faded music; owns the sound and music registries.
#pragma once

#include "engine/audio/IAudioBackEnd.h"
#include "engine/audio/ISoundPlayer.h"
#include "engine/audio/MusicChannel.h"
#include "engine/audio/MusicResource.h"
#include "engine/audio/SoundResource.h"

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace lumora
{
class IGameConfig;
class IView;

class SoundManager : public ISoundPlayer
{
public:
    static constexpr unsigned int kChannelCount = 16;
    static constexpr unsigned int kNoSound = 0x7FFFFFFF;
    static constexpr const char* SoundVolumeKey = "SoundVolume";
    static constexpr const char* MusicVolumeKey = "MusicVolume";

    // The engine's sound manager: settings are the current pilot's engine section, which must outlive the
    // manager; the audio back end is chosen at first use (silent when disabled or when no device can be
    // opened).
    explicit SoundManager(IGameConfig& settings);
    // With the given settings and back end; folders empty mean the "sounds" folder; eventLog null
    // means the engine's event log.
    SoundManager(IGameConfig& settings, std::unique_ptr<IAudioBackEnd> backEnd,
                 const std::string& soundsFolder = std::string(), std::ostream* eventLog = nullptr);
    ~SoundManager() override;

    // Used when the pilot's profile holds no volume (the engine sets 90 and 100).
    void SetDefaultVolumes(int soundPercent, int musicPercent);
    // "/nosound": every later call goes to the silent back end, whose music clock still runs.
    void Disable();
    // True when no sound is made (disabled, or no device).
    bool IsSilent();

    // Once per frame, in this order, after the game states' update.
    void UpdateLoops();
    void UpdateMusicFaders();

    SoundResource& GetSoundResource() { return sounds; }
    MusicResource& GetMusicResource() { return music; }
    // Forwarded to both registries: the view their listener draws the loading screen on, and what
    // processes window events and presents that frame.
    void SetLoadingView(IView* view, const std::function<void()>& present);

    void SetSoundVolume(float percent) override;
    float GetSoundVolume() override;
    void PlaySound(unsigned int channel, unsigned int soundId, float volume, float pitch) override;
    void PlayLoop(unsigned int channel, unsigned int soundId, float volume, float pitch) override;
    void SetMusicVolume(float percent) override;
    float GetMusicVolume() override;
    void PlayMusic(unsigned int musicId, float volume, float fadeSeconds, bool restart) override;
    void PauseMusic() override;
    bool IsMusicPlaying(unsigned int musicId) override;
    float GetMusicDuration() override;
    float GetMusicPlayingOffset() override;
    void SetMusicPitch(float pitch) override;
    float GetMusicChannelAVolume() override;
    float GetMusicChannelBVolume() override;

private:
    IAudioBackEnd& BackEnd();
    // Creates every voice and both streams on the current back end.
    void CreateVoices();
    void ReleaseMusicStreams();
    IGameConfig& Settings();
    std::ostream& Log();

    // Declared first so that it outlives every voice, stream and buffer made from it.
    std::unique_ptr<IAudioBackEnd> backEnd;
    IGameConfig* settings = nullptr;
    std::ostream* eventLog = nullptr;
    bool disabled = false;

    int soundVolumeDefault = 100;
    int musicVolumeDefault = 100;
    float soundVolumeFactor = 0.0f;
    SoundResource sounds;
    MusicResource music;
    std::array<std::unique_ptr<IAudioVoice>, kChannelCount> oneShotA;
    std::array<std::unique_ptr<IAudioVoice>, kChannelCount> oneShotB;
    std::array<bool, kChannelCount> useBankB{};
    std::array<std::unique_ptr<IAudioVoice>, kChannelCount> loopVoices;
    std::array<unsigned int, kChannelCount> loopPlaying{};
    std::array<unsigned int, kChannelCount> loopRequested{};
    std::array<float, kChannelCount> loopRequestedVolume{};
    std::array<float, kChannelCount> loopRequestedPitch{};
    MusicChannel musicChannelA;
    MusicChannel musicChannelB;
    MusicChannel* currentMusicChannel = nullptr;
};
} // namespace lumora
