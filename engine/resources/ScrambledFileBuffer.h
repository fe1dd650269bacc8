// A music file read whole into memory and descrambled, ready to be streamed from.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace lumora
{
class ScrambledFileBuffer
{
public:
    // No music track comes near this; a larger file is refused rather than allocated.
    static constexpr std::uint32_t kMaxFileSize = 64u * 1024u * 1024u;

    ScrambledFileBuffer() = default;
    ScrambledFileBuffer(ScrambledFileBuffer&&) = default;
    ScrambledFileBuffer& operator=(ScrambledFileBuffer&&) = default;
    virtual ~ScrambledFileBuffer() = default;

    // Reads and descrambles the file; each failure writes one line to eventLog (null: the engine's log).
    bool LoadFromFile(const std::string& path, std::ostream* eventLog = nullptr);

    // Frees the data: a track that cannot be played holds nothing.
    void Release();

    const std::uint8_t* GetData() const { return data.get(); }
    std::uint32_t GetSize() const { return size; }
    bool HasData() const { return data != nullptr && size > 0; }

private:
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t size = 0;
};
} // namespace lumora
