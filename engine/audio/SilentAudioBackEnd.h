// The audio back end without a device: used with "/nosound" and when no device can be opened.
#pragma once

#include "engine/audio/IAudioBackEnd.h"

namespace lumora
{
// Voices and streams keep their settings and states but make no sound. A playing music stream's
// position advances by pitch / FramesPerSecond seconds per frame, so that everything timed by the music
// (the level's enemy schedule) runs as it would with sound, frame for frame.
class SilentAudioBackEnd : public IAudioBackEnd
{
public:
    std::unique_ptr<IAudioBuffer> CreateBuffer() override;
    std::unique_ptr<IAudioVoice> CreateVoice() override;
    std::unique_ptr<IMusicStream> CreateMusicStream() override;
    bool IsSilent() const override { return true; }
};

class SilentAudioBuffer : public IAudioBuffer
{
public:
    bool LoadFromFile(const std::string& path, std::string& error) override;
    bool IsLoaded() const override { return loaded; }
    float GetDuration() const { return duration; }

private:
    bool loaded = false;
    float duration = 0.0f;
};

class SilentAudioVoice : public IAudioVoice
{
public:
    void Play() override { playing = true; }
    void Stop() override { playing = false; }
    void SetVolume(float value) override { volume = value; }
    float GetVolume() const override { return volume; }
    void SetPitch(float value) override { pitch = value; }
    float GetPitch() const override { return pitch; }
    void SetLooping(bool value) override { looping = value; }
    bool IsLooping() const override { return looping; }
    void SetBuffer(const IAudioBuffer& value) override;
    const IAudioBuffer* GetBuffer() const override { return buffer; }
    bool IsPlaying() const override { return playing; }

private:
    const IAudioBuffer* buffer = nullptr;
    float volume = 100.0f;
    float pitch = 1.0f;
    bool looping = false;
    bool playing = false;
};

class SilentMusicStream : public IMusicStream
{
public:
    // Reads the track's header for its duration; the memory is not kept.
    bool OpenFromMemory(const void* data, std::size_t size) override;
    void Close() override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override { return status == Status::Playing; }
    void SetVolume(float value) override { volume = value; }
    float GetVolume() const override { return volume; }
    void SetPitch(float value) override { pitch = value; }
    float GetPitch() const override { return pitch; }
    void SetLooping(bool value) override { looping = value; }
    bool IsLooping() const override { return looping; }
    float GetDuration() const override { return duration; }
    float GetPlayingOffset() const override { return offset; }
    void AdvanceFrame() override;

private:
    enum class Status
    {
        Stopped,
        Paused,
        Playing
    };

    Status status = Status::Stopped;
    bool opened = false;
    float duration = 0.0f;
    float offset = 0.0f;
    float volume = 100.0f;
    float pitch = 1.0f;
    bool looping = false;
};
} // namespace lumora
