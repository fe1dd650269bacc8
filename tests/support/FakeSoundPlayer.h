// A sound player that plays nothing: it records effects, loops and music calls, and the test sets the
// music's playing offset (which the level schedule reads).
#pragma once

#include "engine/audio/ISoundPlayer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lumora_test
{
class FakeSoundPlayer : public lumora::ISoundPlayer
{
public:
    struct SoundCall
    {
        unsigned int channel;
        unsigned int soundId;
        float volume;
        float pitch;
    };
    struct MusicCall
    {
        unsigned int musicId;
        float volume;
        float fadeSeconds;
        bool restart;
    };

    std::vector<SoundCall> sounds; // PlaySound, in order
    std::vector<SoundCall> loops;  // PlayLoop, in order (a held loop is asked for every frame)
    std::vector<MusicCall> music;  // PlayMusic, in order, including those that changed nothing
    std::vector<float> musicPitches;
    int pauses = 0;

    // What the music queries answer; the test moves musicOffset to drive anything timed by the track.
    bool hasMusic = false;
    unsigned int currentMusic = 0;
    float musicOffset = 0.0f;
    float musicDuration = 0.0f;
    float musicPitch = 1.0f;
    float soundVolume = 100.0f;
    float musicVolume = 100.0f;
    float channelAVolume = 0.0f;
    float channelBVolume = 0.0f;

    // How many effects (or loops) with soundId were asked for.
    std::size_t CountSounds(unsigned int soundId) const { return Count(sounds, soundId); }
    std::size_t CountLoops(unsigned int soundId) const { return Count(loops, soundId); }
    void Clear()
    {
        sounds.clear();
        loops.clear();
        music.clear();
        musicPitches.clear();
        pauses = 0;
    }

    void SetSoundVolume(float percent) override { soundVolume = Clamp(percent); }
    float GetSoundVolume() override { return soundVolume; }
    void PlaySound(unsigned int channel, unsigned int soundId, float volume, float pitch) override
    {
        sounds.push_back({channel, soundId, volume, pitch});
    }
    void PlayLoop(unsigned int channel, unsigned int soundId, float volume, float pitch) override
    {
        loops.push_back({channel, soundId, volume, pitch});
    }
    void SetMusicVolume(float percent) override { musicVolume = Clamp(percent); }
    float GetMusicVolume() override { return musicVolume; }
    void PlayMusic(unsigned int musicId, float volume, float fadeSeconds, bool restart) override
    {
        music.push_back({musicId, volume, fadeSeconds, restart});
        // As the real player: the current track asked for again without restart carries on.
        if (hasMusic && currentMusic == musicId && !restart)
            return;
        hasMusic = true;
        currentMusic = musicId;
        musicOffset = 0.0f;
    }
    void PauseMusic() override { ++pauses; }
    bool IsMusicPlaying(unsigned int musicId) override { return hasMusic && currentMusic == musicId; }
    // Whatever the test set, even before any PlayMusic.
    float GetMusicDuration() override { return musicDuration; }
    float GetMusicPlayingOffset() override { return musicOffset; }
    void SetMusicPitch(float pitch) override
    {
        musicPitch = pitch;
        musicPitches.push_back(pitch);
    }
    float GetMusicChannelAVolume() override { return channelAVolume; }
    float GetMusicChannelBVolume() override { return channelBVolume; }

private:
    static float Clamp(float percent) { return std::min(100.0f, std::max(0.0f, percent)); }
    static std::size_t Count(const std::vector<SoundCall>& calls, unsigned int soundId)
    {
        return static_cast<std::size_t>(std::count_if(
            calls.begin(), calls.end(), [soundId](const SoundCall& c) { return c.soundId == soundId; }));
    }
};
} // namespace lumora_test
