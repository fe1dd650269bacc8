// Loading scrambled music files.
#include "engine/resources/ScrambledFileBuffer.h"

#include "engine/resources/MusicScrambleKey.h"
#include "engine/system/EventLogger.h"
#include "engine/system/RegularFile.h"

#include <istream>
#include <new>

namespace lumora
{
bool ScrambledFileBuffer::LoadFromFile(const std::string& path, std::ostream* eventLog)
{
    std::ostream& log = eventLog != nullptr ? *eventLog : EventLogger::Get().Stream();
    // Logs the path followed by the given ending and returns false, so each check can end with a
    // single return.
    auto fail = [&](const char* ending)
    {
        log << "Unable to load file \"" << path << ending;
        return false;
    };

    // A named pipe or a device would block the open or never end; only a regular file is read.
    RegularFile regularFile;
    if (!regularFile.Open(path))
    {
        log << "Unable to load file \"" << path << "\". Open failed. Reason: " << regularFile.GetError()
            << "\n";
        return false;
    }
    std::istream& file = regularFile.Stream();
    // The size is found by seeking to the end and reading the position, before anything is
    // allocated.
    if (!file.seekg(0, std::ios::end))
        return fail("\". Seek to end of file failed.\n");
    const std::streamoff position = file.tellg();
    if (position < 0)
        return fail("\". Request for position in file failed (tellg).\n");
    // This runs before the narrowing cast below. The limit fits in 32 bits, so the cast cannot
    // truncate.
    if (static_cast<std::uint64_t>(position) > kMaxFileSize)
    {
        log << "Unable to load file \"" << path << "\". File too large (" << position
            << " bytes; the limit is " << kMaxFileSize << ").\n";
        return false;
    }

    // Earlier contents survive the checks above. From here on, a failed read leaves the buffer
    // empty.
    data.reset();
    size = 0;
    const auto length = static_cast<std::uint32_t>(position);
    // With nothrow, a failed allocation gives null instead of throwing. An empty file still gets
    // one byte, but size stays 0, so HasData reports false.
    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[length > 0 ? length : 1]);
    if (bytes == nullptr || !file.seekg(0, std::ios::beg) ||
        !file.read(reinterpret_cast<char*>(bytes.get()), static_cast<std::streamsize>(length)))
        return fail("\". Read failed.\n");
    regularFile.Close();

    // XOR with the shared key undoes the scrambling, because applying it twice restores the data.
    ScrambleInPlace(bytes.get(), length);
    data = std::move(bytes);
    size = length;
    return true;
}

void ScrambledFileBuffer::Release()
{
    data.reset();
    size = 0;
}
} // namespace lumora
