// Opens a file the game reads without ever blocking on it, and only when it is a regular file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace lumora
{
// Why a file of the given st_mode is refused: "not a regular file (a named pipe)" and the like.
std::string DescribeNonRegularFile(unsigned mode);

// A named pipe, a device or a folder in place of a game file would block open() or the first read
// forever, or never end; every file the game reads is opened here first. The descriptor is opened
// with O_NONBLOCK, checked with fstat and only then read, so nothing can be swapped in between.
class RegularFile
{
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // False when the path cannot be opened or is not a regular file; GetError() then holds the reason
    // (the system's own text, or "not a regular file (a named pipe)" and the like), never the path.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return descriptor >= 0; }
    // The size fstat reported at Open.
    std::uint64_t GetSize() const { return size; }
    const std::string& GetError() const { return error; }
    // True when the last Open found something other than a regular file.
    bool IsNotRegular() const { return notRegular; }

    // Reads up to count bytes from the current position: the number read, 0 at the end, -1 on an error.
    std::int64_t ReadSome(void* destination, std::size_t count);

    // Reads the whole file, refusing it unread when it holds more than maximumBytes. False with
    // GetError() set on a refusal or a read error.
    bool ReadAll(std::vector<std::uint8_t>& bytes, std::uint64_t maximumBytes);
    // A buffered, seekable stream over the file from its start; valid until Close or destruction.
    std::istream& Stream();

    // Opens and closes again: for a reader that must hand a path to a library. error receives the reason.
    static bool Check(const std::string& path, std::string& error);

private:
    int descriptor = -1;
    std::uint64_t size = 0;
    std::string error;
    bool notRegular = false;
    std::unique_ptr<std::streambuf> buffer;
    std::unique_ptr<std::istream> stream;
};
} // namespace lumora
