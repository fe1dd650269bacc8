// Sound effects, per-frame looping sounds and cross-faded music, as the game plays them.
#pragma once

namespace lumora
{
class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    // Percent 0 to 100 (clamped), stored in the pilot's settings, which saves the profile.
    virtual void SetSoundVolume(float percent) = 0;
    virtual float GetSoundVolume() = 0;
    // One-shot effect on channel 0 to 15; the channel's second voice lets two overlap.
    virtual void PlaySound(unsigned int channel, unsigned int soundId, float volume, float pitch) = 0;
    // A looping sound that keeps playing only while it is asked for every frame.
    virtual void PlayLoop(unsigned int channel, unsigned int soundId, float volume, float pitch) = 0;
    virtual void SetMusicVolume(float percent) = 0;
    virtual float GetMusicVolume() = 0;
    // Cross-fades to the track over fadeSeconds; nothing happens when it is current and not restart.
    virtual void PlayMusic(unsigned int musicId, float volume, float fadeSeconds, bool restart) = 0;
    virtual void PauseMusic() = 0;
    // Whether musicId is the current channel's track, whatever its playing state.
    virtual bool IsMusicPlaying(unsigned int musicId) = 0;
    // Seconds; 0 before any music.
    virtual float GetMusicDuration() = 0;
    virtual float GetMusicPlayingOffset() = 0;
    virtual void SetMusicPitch(float pitch) = 0;
    virtual float GetMusicChannelAVolume() = 0;
    virtual float GetMusicChannelBVolume() = 0;
};
} // namespace lumora
