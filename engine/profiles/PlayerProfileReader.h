// Reads a profile file entry by entry: section lines and key=value lines.
#pragma once

#include <cstddef>
#include "engine/system/RegularFile.h"

#include <string>

namespace lumora
{
class PlayerProfileReader
{
public:
    // Longer lines are skipped whole; a profile never needs them.
    static constexpr std::size_t kMaxLineLength = 4096;
    // Bytes beyond this are treated as the end of the file, so a huge file cannot stall the game.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    bool Open(const std::string& path);
    // Why the last Open failed.
    const std::string& GetError() const { return file.GetError(); }
    // True when the last Open found something other than a regular file.
    bool IsNotRegular() const { return file.IsNotRegular(); }
    // Fills section, key and value with the next entry; false at the end of the file.
    bool ReadNext();
    // True once reading stopped at kMaxFileBytes with more of the file left.
    bool WasTruncated() const { return truncated; }

    std::string section;
    std::string key;
    std::string value;

private:
    // False at the end of the input; tooLong reports a line cut at kMaxLineLength.
    bool ReadLine(std::string& line, bool& tooLong);

    RegularFile file;
    std::size_t bytesRead = 0;
    bool truncated = false;
};
} // namespace lumora
