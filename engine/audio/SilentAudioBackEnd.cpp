// Silent voices and frame-clocked music streams.
#include "engine/audio/SilentAudioBackEnd.h"

#include "engine/audio/SoundFileDecoder.h"
#include "engine/system/FrameRate.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include <cmath>

namespace lumora
{
std::unique_ptr<IAudioBuffer> SilentAudioBackEnd::CreateBuffer()
{
    return std::make_unique<SilentAudioBuffer>();
}

std::unique_ptr<IAudioVoice> SilentAudioBackEnd::CreateVoice()
{
    return std::make_unique<SilentAudioVoice>();
}

std::unique_ptr<IMusicStream> SilentAudioBackEnd::CreateMusicStream()
{
    return std::make_unique<SilentMusicStream>();
}

bool SilentAudioBuffer::LoadFromFile(const std::string& path, std::string& error)
{
    // Decoded like the real buffer so that a file fails here exactly when it would fail with sound.
    DecodedSound sound;
    loaded = SoundFileDecoder::Decode(path, sound, error);
    duration = loaded ? sound.GetDuration() : 0.0f;
    return loaded;
}

// The voice stops whenever a buffer is attached. Only the pointer is kept, so the buffer must stay
// alive while the voice uses it.
void SilentAudioVoice::SetBuffer(const IAudioBuffer& value)
{
    playing = false;
    buffer = &value;
}

bool SilentMusicStream::OpenFromMemory(const void* data, std::size_t size)
{
    // Closing first means a failed open leaves the stream closed with duration and offset 0, and
    // Play then does nothing.
    Close();
    // The file object is local, so only the header's duration survives this call.
    sf::InputSoundFile file;
    if (data == nullptr || size == 0 || !file.openFromMemory(data, size))
        return false;
    opened = true;
    duration = file.getDuration().asSeconds();
    return true;
}

void SilentMusicStream::Close()
{
    status = Status::Stopped;
    opened = false;
    duration = 0.0f;
    offset = 0.0f;
}

void SilentMusicStream::Play()
{
    if (opened)
        status = Status::Playing;
}

void SilentMusicStream::Pause()
{
    if (status == Status::Playing)
        status = Status::Paused;
}

// Stop rewinds to 0, unlike Pause, which keeps the offset for the next Play.
void SilentMusicStream::Stop()
{
    status = Status::Stopped;
    offset = 0.0f;
}

// Example: at pitch 1.5, if FramesPerSecond is 60, each frame adds 0.025 s. With duration 10, an
// offset of 10.02 wraps to 0.02 when looping, and otherwise Stop rewinds it to 0. A negative pitch
// moves the offset back but not below 0, and a duration of 0 never wraps or stops.
void SilentMusicStream::AdvanceFrame()
{
    if (status != Status::Playing)
        return;
    offset += pitch / FramesPerSecond;
    if (offset < 0.0f)
        offset = 0.0f;
    if (duration > 0.0f && offset >= duration)
    {
        if (looping)
            offset = std::fmod(offset, duration);
        else
            Stop();
    }
}
} // namespace lumora
