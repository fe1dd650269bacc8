// Reads a profile file entry by entry: section lines and key=value lines.
#pragma once

#include <cstddef>
#include <string>

namespace lumora
{
// Never throws: a file that cannot be opened or read ends the reading, and the reason is kept for the
// caller's log line.
class PlayerProfileReader
{
public:
    // Longer lines, like lines holding a NUL byte, are skipped whole; a profile never needs them.
    static constexpr std::size_t kMaxLineLength = 4096;
    // Bytes beyond this are treated as the end of the file, so a huge file cannot stall the game.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    PlayerProfileReader() = default;
    ~PlayerProfileReader();
    PlayerProfileReader(const PlayerProfileReader&) = delete;
    PlayerProfileReader& operator=(const PlayerProfileReader&) = delete;

    // False when the path is not a regular file that can be opened for reading (see GetError).
    bool Open(const std::string& path);
    // Fills section, key and value with the next entry; false at the end of the file or on a read
    // error (see Failed).
    bool ReadNext();
    // True once reading stopped at kMaxFileBytes with more of the file left.
    bool WasTruncated() const { return truncated; }
    // True when opening or reading failed; the entries returned before a read error stay valid.
    bool Failed() const { return !error.empty(); }
    // True when the file failed to open because it does not exist.
    bool WasMissing() const { return missing; }
    // Why opening or reading failed; empty when it did not.
    const std::string& GetError() const { return error; }

    std::string section;
    std::string key;
    std::string value;

private:
    // False at the end of the input or on a read error; tooLong reports a line cut at kMaxLineLength.
    bool ReadLine(std::string& line, bool& tooLong);
    // The next byte, or -1 at the end of the input or on a read error.
    int NextByte();
    void Close();

    int descriptor = -1;
    char buffer[4096] = {};
    std::size_t bufferStart = 0;
    std::size_t bufferEnd = 0;
    std::size_t bytesRead = 0;
    bool truncated = false;
    bool missing = false;
    bool atEnd = false;
    std::string error;
};
} // namespace lumora
