// The audio output behind the sound manager: effect buffers, voices and music streams.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace lumora
{
// A decoded sound effect.
class IAudioBuffer
{
public:
    virtual ~IAudioBuffer() = default;
    // False when the file is missing, unreadable or too long; the detail goes to error.
    virtual bool LoadFromFile(const std::string& path, std::string& error) = 0;
    virtual bool IsLoaded() const = 0;
};

// One playing effect. Volumes are 0 to 100; pitch 1 is normal speed.
class IAudioVoice
{
public:
    virtual ~IAudioVoice() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() const = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual float GetPitch() const = 0;
    virtual void SetLooping(bool looping) = 0;
    virtual bool IsLooping() const = 0;
    // The buffer must come from the same back end (other buffers are ignored) and outlive its use.
    virtual void SetBuffer(const IAudioBuffer& buffer) = 0;
    // Null when none is attached.
    virtual const IAudioBuffer* GetBuffer() const = 0;
    virtual bool IsPlaying() const = 0;
};

// A music track streamed from memory that the caller owns and keeps alive until Close.
class IMusicStream
{
public:
    virtual ~IMusicStream() = default;
    virtual bool OpenFromMemory(const void* data, std::size_t size) = 0;
    // Stops and lets go of the memory, so that its owner may free it.
    virtual void Close() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() const = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual float GetPitch() const = 0;
    virtual void SetLooping(bool looping) = 0;
    virtual bool IsLooping() const = 0;
    virtual float GetDuration() const = 0;
    virtual float GetPlayingOffset() const = 0;
    // Called once per frame; a stream without a device of its own moves its position here.
    virtual void AdvanceFrame() = 0;
};

class IAudioBackEnd
{
public:
    virtual ~IAudioBackEnd() = default;
    virtual std::unique_ptr<IAudioBuffer> CreateBuffer() = 0;
    virtual std::unique_ptr<IAudioVoice> CreateVoice() = 0;
    virtual std::unique_ptr<IMusicStream> CreateMusicStream() = 0;
    // True for the back end that makes no sound.
    virtual bool IsSilent() const = 0;
};
} // namespace lumora
