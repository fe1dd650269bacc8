// Reads a whole image file into memory and hands out little-endian fields with the behaviour of a C stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumora
{
class LittleEndianReader
{
public:
    // Source pictures are far smaller than this; a bigger file is refused rather than read.
    static constexpr std::uint64_t maximumFileSize = 512ull * 1024 * 1024;

    enum class OpenResult
    {
        Opened,
        CannotOpen,
        // A named pipe, a device or a folder: refused without waiting on it.
        NotRegularFile,
        TooLarge,
        OutOfMemory
    };

    // Reads the file into memory. When reading stops on an error (a folder, a failing disk), the bytes
    // before it stay readable and a read that runs into that point reports HasReadError, as a stream
    // whose error indicator was set would.
    OpenResult OpenFile(const std::string& path);
    // OpenFile for an image loader: a failure is logged as "<loader>::OpenFile: <message> <path>" and
    // " - <detail>" where there is one, without a line break (the loader's caller ends the line); an opened
    // file's path is logged as a line.
    bool OpenFileLogged(const std::string& path, const char* loader);
    // Reads from a caller's buffer, which must outlive the reader.
    void OpenMemory(const std::uint8_t* data, std::size_t size);

    // A short read moves to the end of the data and answers false.
    bool Read(void* destination, std::size_t count);
    bool ReadU8(std::uint8_t& value);
    bool ReadU16(std::uint16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadI32(std::int32_t& value);
    bool ReadDouble(double& value);

    // Like fseek on a file: any position from 0 on is accepted, even past the end (reads there fail).
    bool Seek(std::int64_t position);
    bool SkipForward(std::uint64_t count);
    std::int64_t Tell() const { return position; }
    std::uint64_t Size() const { return size; }
    // Bytes between the position and the end (0 past the end).
    std::uint64_t Remaining() const;
    // True once a read ran into a point where reading the file had failed.
    bool HasReadError() const { return errorIndicator; }

private:
    // The message and detail for a failed OpenFile; false (nothing to report) when it opened.
    static bool DescribeOpenFailure(OpenResult result, const char*& message, const char*& detail);

    std::vector<std::uint8_t> owned;
    const std::uint8_t* data = nullptr;
    std::uint64_t size = 0;
    std::int64_t position = 0;
    bool endsWithReadError = false;
    bool errorIndicator = false;
};
} // namespace lumora
