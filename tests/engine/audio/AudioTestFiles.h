// Test helpers: temporary folders and generated sound and scrambled music files.
#pragma once

#include "engine/resources/MusicScrambleKey.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace audio_test
{
// A fresh folder under /tmp, removed by the caller with RemoveFolder; ends in '/'.
inline std::string MakeTempFolder()
{
    char pattern[] = "/tmp/quorvane-h6-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    return made != nullptr ? std::string(made) + "/" : std::string();
}

inline void RemoveFolder(const std::string& folder)
{
    if (folder.rfind("/tmp/quorvane-h6-", 0) == 0)
        std::system(("rm -rf '" + folder + "'").c_str());
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A mono sine tone of the given length, written in the format the extension names (wav, ogg).
inline bool WriteTone(const std::string& path, float seconds, unsigned int sampleRate = 22050)
{
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, sampleRate, 1))
        return false;
    std::vector<sf::Int16> samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<sf::Int16>(8000.0 * std::sin(i * 2.0 * 3.14159265 * 440.0 / sampleRate));
    file.write(samples.data(), samples.size());
    return true;
}

// An OGG track of the given length, scrambled the way music files are stored.
inline bool WriteScrambledMusic(const std::string& path, float seconds)
{
    const std::string plain = path + ".ogg";
    if (!WriteTone(plain, seconds))
        return false;
    std::vector<std::uint8_t> bytes = ReadBytes(plain);
    std::remove(plain.c_str());
    lumora::ScrambleInPlace(bytes.data(), bytes.size());
    WriteBytes(path, bytes);
    return !bytes.empty();
}
} // namespace audio_test
