// The audio back end that plays through SFML's audio module (OpenAL).
#pragma once

#include "engine/audio/IAudioBackEnd.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

namespace lumora
{
// Only create this after AudioDeviceProbe found a device: without one, OpenAL fails every call
// and floods standard error.
class SfmlAudioBackEnd : public IAudioBackEnd
{
public:
    std::unique_ptr<IAudioBuffer> CreateBuffer() override;
    std::unique_ptr<IAudioVoice> CreateVoice() override;
    std::unique_ptr<IMusicStream> CreateMusicStream() override;
    bool IsSilent() const override { return false; }
};

// Voices point into the sf::SoundBuffer held here, so this object must outlive every voice
// attached to it; loaded stays false after a failed LoadFromFile.
class SfmlAudioBuffer : public IAudioBuffer
{
public:
    bool LoadFromFile(const std::string& path, std::string& error) override;
    bool IsLoaded() const override { return loaded; }
    const sf::SoundBuffer& GetBuffer() const { return buffer; }

private:
    sf::SoundBuffer buffer;
    bool loaded = false;
};

// Wraps one sf::Sound. attached keeps the engine-side buffer, so GetBuffer can hand back the
// interface pointer, while the sound's own buffer pointer tells whether that buffer still exists.
class SfmlAudioVoice : public IAudioVoice
{
public:
    void Play() override { sound.play(); }
    void Stop() override { sound.stop(); }
    void SetVolume(float volume) override { sound.setVolume(volume); }
    float GetVolume() const override { return sound.getVolume(); }
    void SetPitch(float pitch) override { sound.setPitch(pitch); }
    float GetPitch() const override { return sound.getPitch(); }
    void SetLooping(bool looping) override { sound.setLoop(looping); }
    bool IsLooping() const override { return sound.getLoop(); }
    void SetBuffer(const IAudioBuffer& buffer) override;
    const IAudioBuffer* GetBuffer() const override;
    // Paused and stopped both count as not playing.
    bool IsPlaying() const override { return sound.getStatus() == sf::SoundSource::Playing; }

private:
    sf::Sound sound;
    const SfmlAudioBuffer* attached = nullptr;
};

// The sf::Music is held through a pointer so that Close can replace it with a fresh object holding
// no reference to the caller's memory.
class SfmlMusicStream : public IMusicStream
{
public:
    SfmlMusicStream();

    bool OpenFromMemory(const void* data, std::size_t size) override;
    void Close() override;
    void Play() override { music->play(); }
    void Pause() override { music->pause(); }
    void Stop() override { music->stop(); }
    bool IsPlaying() const override { return music->getStatus() == sf::SoundSource::Playing; }
    void SetVolume(float volume) override { music->setVolume(volume); }
    float GetVolume() const override { return music->getVolume(); }
    void SetPitch(float pitch) override { music->setPitch(pitch); }
    float GetPitch() const override { return music->getPitch(); }
    void SetLooping(bool looping) override { music->setLoop(looping); }
    bool IsLooping() const override { return music->getLoop(); }
    float GetDuration() const override;
    float GetPlayingOffset() const override { return music->getPlayingOffset().asSeconds(); }
    // The streaming thread keeps the position itself.
    void AdvanceFrame() override {}

private:
    // Never null: both the constructor and Close create a new object.
    std::unique_ptr<sf::Music> music;
    // Set only by a successful OpenFromMemory and cleared by Close. GetDuration reports 0 while it
    // is false, even if the replaced music object reports something else.
    bool opened = false;
};
} // namespace lumora
