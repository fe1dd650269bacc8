// SFML voices, buffers and music streams behind the engine's audio interfaces.
#include "engine/audio/SfmlAudioBackEnd.h"

#include "engine/audio/SoundFileDecoder.h"

namespace lumora
{
std::unique_ptr<IAudioBuffer> SfmlAudioBackEnd::CreateBuffer()
{
    return std::make_unique<SfmlAudioBuffer>();
}

std::unique_ptr<IAudioVoice> SfmlAudioBackEnd::CreateVoice()
{
    return std::make_unique<SfmlAudioVoice>();
}

std::unique_ptr<IMusicStream> SfmlAudioBackEnd::CreateMusicStream()
{
    return std::make_unique<SfmlMusicStream>();
}

bool SfmlAudioBuffer::LoadFromFile(const std::string& path, std::string& error)
{
    // Decoded by our bounded reader first: the library trusts the header's sample count.
    DecodedSound sound;
    loaded = SoundFileDecoder::Decode(path, sound, error) &&
             buffer.loadFromSamples(sound.samples.data(), sound.samples.size(), sound.channelCount,
                                    sound.sampleRate);
    if (!loaded && error.empty())
        error = "the audio library refused the samples";
    return loaded;
}

void SfmlAudioVoice::SetBuffer(const IAudioBuffer& buffer)
{
    const auto* sfmlBuffer = dynamic_cast<const SfmlAudioBuffer*>(&buffer);
    if (sfmlBuffer == nullptr)
        return;
    attached = sfmlBuffer;
    sound.setBuffer(sfmlBuffer->GetBuffer());
}

const IAudioBuffer* SfmlAudioVoice::GetBuffer() const
{
    // A destroyed buffer detaches itself from its sounds; then the remembered one is gone too.
    return sound.getBuffer() != nullptr ? attached : nullptr;
}

SfmlMusicStream::SfmlMusicStream() : music(std::make_unique<sf::Music>())
{
}

bool SfmlMusicStream::OpenFromMemory(const void* data, std::size_t size)
{
    opened = data != nullptr && size > 0 && music->openFromMemory(data, size);
    return opened;
}

void SfmlMusicStream::Close()
{
    // A fresh stream holds no reference to the old memory; volume, pitch and looping carry over.
    const float volume = music->getVolume();
    const float pitch = music->getPitch();
    const bool looping = music->getLoop();
    music = std::make_unique<sf::Music>();
    music->setVolume(volume);
    music->setPitch(pitch);
    music->setLoop(looping);
    opened = false;
}

float SfmlMusicStream::GetDuration() const
{
    return opened ? music->getDuration().asSeconds() : 0.0f;
}
} // namespace lumora
