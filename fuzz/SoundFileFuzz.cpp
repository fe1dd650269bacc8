// Fuzzes the sound effect decoder: our RIFF/WAVE reader and the checks before the audio library.
#include "engine/audio/SoundFileDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumora::DecodedSound sound;
    std::string error;
    if (!lumora::SoundFileDecoder::DecodeMemory(data, size, sound, error))
    {
        // A refusal always says why and leaves nothing behind.
        if (error.empty() || !sound.samples.empty())
            std::abort();
        return 0;
    }
    // What loads is whole frames, within the budget, with a usable format.
    if (sound.channelCount == 0 || sound.sampleRate == 0 || sound.samples.empty() ||
        sound.samples.size() % sound.channelCount != 0 ||
        sound.samples.size() > lumora::SoundFileDecoder::kMaxSamples || !(sound.GetDuration() > 0.0f))
        std::abort();
    return 0;
}
