// Bounded decoding of effect files through the sound-file readers (no audio device needed).
#include "engine/audio/SoundFileDecoder.h"

#include <SFML/Audio/InputSoundFile.hpp>

namespace lumora
{
float DecodedSound::GetDuration() const
{
    if (channelCount == 0 || sampleRate == 0)
        return 0.0f;
    return static_cast<float>(samples.size() / channelCount) / static_cast<float>(sampleRate);
}

bool SoundFileDecoder::Decode(const std::string& path, DecodedSound& out, std::string& error)
{
    out = DecodedSound();
    sf::InputSoundFile file;
    if (!file.openFromFile(path))
    {
        error = "cannot open or recognise the sound file";
        return false;
    }
    const sf::Uint64 count = file.getSampleCount();
    if (file.getChannelCount() == 0 || file.getSampleRate() == 0)
    {
        error = "the sound file has no channels or no sample rate";
        return false;
    }
    if (count > kMaxSamples)
    {
        error = "the sound file holds " + std::to_string(count) + " samples; the limit is " +
                std::to_string(kMaxSamples);
        return false;
    }
    out.samples.resize(static_cast<std::size_t>(count));
    // A header may promise more samples than the data holds; keep what was really there.
    std::size_t total = 0;
    while (total < out.samples.size())
    {
        const sf::Uint64 got = file.read(out.samples.data() + total, out.samples.size() - total);
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    total -= total % file.getChannelCount();
    out.samples.resize(total);
    out.channelCount = file.getChannelCount();
    out.sampleRate = file.getSampleRate();
    if (total == 0)
    {
        error = "the sound file holds no samples";
        return false;
    }
    return true;
}
} // namespace lumora
