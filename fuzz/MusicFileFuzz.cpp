// Fuzzes a scrambled music file: descrambling, the playability check, and the stream read from memory.
#include "engine/audio/SoundFileDecoder.h"
#include "engine/resources/MusicScrambleKey.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/System/Err.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = []
    {
        sf::err().rdbuf(nullptr);
        return true;
    }();
    (void)quiet;
    std::vector<std::uint8_t> music(data, data + size);
    lumora::ScrambleInPlace(music.data(), music.size());
    std::string error;
    if (!lumora::SoundFileDecoder::CheckMusic(music.data(), music.size(), error))
    {
        if (error.empty())
            std::abort();
        return 0;
    }
    // A track that passed must open as the music stream opens it, and play and loop without trouble.
    sf::InputSoundFile stream;
    if (!stream.openFromMemory(music.data(), music.size()))
        std::abort();
    std::int16_t block[4096];
    std::uint64_t total = 0;
    for (int pass = 0; pass < 2; ++pass)
    {
        while (total < 4u * 1024u * 1024u)
        {
            const std::uint64_t got = stream.read(block, sizeof(block) / sizeof(block[0]));
            if (got == 0)
                break;
            total += got;
        }
        stream.seek(sf::Time::Zero);
    }
    return 0;
}
