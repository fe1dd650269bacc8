// Reads a whole image file into memory and hands out little-endian fields.
#include "engine/graphics/LittleEndianReader.h"

#include "engine/system/EventLogger.h"
#include "engine/system/RegularFile.h"

#include <cstdio>
#include <cstring>
#include <ostream>
#include <limits>
#include <new>

namespace lumora
{
bool LittleEndianReader::DescribeOpenFailure(OpenResult result, const char*& message, const char*& detail)
{
    // detail starts empty so that CannotOpen, which has no detail, still hands OpenFileLogged a
    // string it can test.
    detail = "";
    switch (result)
    {
    case OpenResult::CannotOpen:
        message = "Unable to Open File";
        return true;
    case OpenResult::NotRegularFile:
        message = "Unable to Open File";
        detail = "Not a regular file (a named pipe, a device or a folder).";
        return true;
    case OpenResult::TooLarge:
        message = "Read Error";
        detail = "File is larger than 512 MiB.";
        return true;
    case OpenResult::OutOfMemory:
        message = "Read Error";
        detail = "Not enough memory to read the file.";
        return true;
    case OpenResult::Opened:
        break;
    }
    // Reached only for Opened: the message stays empty and false means there is nothing to report.
    message = "";
    return false;
}

bool LittleEndianReader::OpenFileLogged(const std::string& path, const char* loader)
{
    const char* message = nullptr;
    const char* detail = nullptr;
    const bool failed = DescribeOpenFailure(OpenFile(path), message, detail);
    std::ostream& log = EventLogger::Get().Stream();
    if (failed)
    {
        log << loader << "::OpenFile: " << message << " " << path;
        if (*detail != '\0')
            log << " - " << detail;
        return false;
    }
    // Only the opened path ends its line; the failure message above is left open for the loader's
    // caller.
    log << path << "\n";
    return true;
}

LittleEndianReader::OpenResult LittleEndianReader::OpenFile(const std::string& path)
{
    RegularFile file;
    if (!file.Open(path))
        return file.IsNotRegular() ? OpenResult::NotRegularFile : OpenResult::CannotOpen;
    owned.clear();
    data = nullptr;
    size = 0;
    endsWithReadError = false;
    errorIndicator = false;
    position = 0;

    // The length only reserves room; what is kept is what the reads deliver.
    OpenResult result = OpenResult::Opened;
    // A reported size over the limit skips both the reserve and the read loop, because the loop
    // runs only while the result is still Opened.
    if (file.GetSize() > maximumFileSize)
        result = OpenResult::TooLarge;
    try
    {
        if (result == OpenResult::Opened && file.GetSize() > 0)
            owned.reserve(static_cast<std::size_t>(file.GetSize()));
        std::uint8_t chunk[65536];
        while (result == OpenResult::Opened)
        {
            const std::int64_t got = file.ReadSome(chunk, sizeof(chunk));
            if (got < 0)
            {
                // The bytes read before the error are kept, and Read raises the error indicator
                // once a read runs past them.
                endsWithReadError = true;
                break;
            }
            // Checked before each insert, so a file that grows past its reported size is still
            // stopped and the kept bytes never exceed maximumFileSize; exactly 512 MiB passes,
            // since the test is strictly greater.
            if (owned.size() + static_cast<std::size_t>(got) > maximumFileSize)
            {
                result = OpenResult::TooLarge;
                break;
            }
            if (got == 0)
                break;
            owned.insert(owned.end(), chunk, chunk + got);
        }
    }
    catch (const std::bad_alloc&)
    {
        result = OpenResult::OutOfMemory;
    }
    if (result != OpenResult::Opened)
        std::vector<std::uint8_t>().swap(owned);
    data = owned.data();
    size = owned.size();
    return result;
}

void LittleEndianReader::OpenMemory(const std::uint8_t* newData, std::size_t newSize)
{
    owned.clear();
    data = newData;
    // With a null buffer the size is 0, so Remaining is 0 and Read never copies from it.
    size = newData ? newSize : 0;
    position = 0;
    endsWithReadError = false;
    errorIndicator = false;
}

std::uint64_t LittleEndianReader::Remaining() const
{
    const std::uint64_t at = static_cast<std::uint64_t>(position);
    // A Seek past the end leaves the position beyond size; Remaining then answers 0 instead of
    // wrapping.
    return at < size ? size - at : 0;
}

bool LittleEndianReader::Read(void* destination, std::size_t count)
{
    const std::uint64_t available = Remaining();
    // Behaves like fread on a short read. With size 10, position 8 and count 4, it copies 2 bytes,
    // moves to 10 and answers false.
    if (count > available)
    {
        if (available > 0)
            std::memcpy(destination, data + position, static_cast<std::size_t>(available));
        // A position already past the end is left where it is, not pulled back to the end.
        if (static_cast<std::uint64_t>(position) < size)
            position = static_cast<std::int64_t>(size);
        if (endsWithReadError)
            errorIndicator = true;
        return false;
    }
    // A zero count never touches data, which may be null after OpenMemory.
    if (count > 0)
        std::memcpy(destination, data + position, count);
    position += static_cast<std::int64_t>(count);
    return true;
}

bool LittleEndianReader::ReadU8(std::uint8_t& value)
{
    return Read(&value, 1);
}

bool LittleEndianReader::ReadU16(std::uint16_t& value)
{
    std::uint8_t bytes[2];
    if (!Read(bytes, sizeof(bytes)))
        return false;
    // bytes[0] is the low byte, so the bytes 0x34 0x12 give 0x1234.
    value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    return true;
}

bool LittleEndianReader::ReadU32(std::uint32_t& value)
{
    std::uint8_t bytes[4];
    if (!Read(bytes, sizeof(bytes)))
        return false;
    value = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
            (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    return true;
}

bool LittleEndianReader::ReadI32(std::int32_t& value)
{
    std::uint32_t raw;
    if (!ReadU32(raw))
        return false;
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool LittleEndianReader::ReadDouble(double& value)
{
    std::uint8_t bytes[8];
    if (!Read(bytes, sizeof(bytes)))
        return false;
    std::uint64_t raw = 0;
    // Going from bytes[7] down to bytes[0] puts the first byte in the lowest bits, as in ReadU32;
    // memcpy then reuses those 64 bits as the double.
    for (int i = 7; i >= 0; --i)
        raw = (raw << 8) | bytes[i];
    static_assert(sizeof(double) == sizeof(raw), "double must be 64 bits");
    std::memcpy(&value, &raw, sizeof(value));
    return true;
}

bool LittleEndianReader::Seek(std::int64_t newPosition)
{
    // A refused position leaves the current one unchanged.
    if (newPosition < 0)
        return false;
    position = newPosition;
    return true;
}

bool LittleEndianReader::SkipForward(std::uint64_t count)
{
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // position is never negative, so the subtraction cannot wrap; a count that would carry
    // position past the int64 maximum is refused instead of overflowing.
    if (count > limit - static_cast<std::uint64_t>(position))
        return false;
    position += static_cast<std::int64_t>(count);
    return true;
}
} // namespace lumora
