// The key that scrambles music files at rest; the asset generator and the music registry share it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumora
{
// XOR with the key byte at position mod 5; applying it twice restores the data.
inline std::array<std::uint8_t, 5> MusicScrambleKey()
{
    // Built at run time from parts so the key is not one searchable constant in the binary.
    std::array<std::uint8_t, 5> key{};
    const std::uint8_t parts[5] = {0x51, 0x6f, 0x72, 0x76, 0x61};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(parts[i] ^ (0x2d + 7 * i));
    return key;
}

inline void ScrambleInPlace(std::uint8_t* data, std::size_t size)
{
    const auto key = MusicScrambleKey();
    for (std::size_t i = 0; i < size; ++i)
        data[i] ^= key[i % key.size()];
}
} // namespace lumora
