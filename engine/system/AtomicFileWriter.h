// Writes a whole file so that it either appears complete under its name or not at all.
#pragma once

#include <cstddef>
#include <string>

namespace lumora
{
class AtomicFileWriter
{
public:
    // Writes to a temporary file beside path, checks every write, the flush to disk and the close, then
    // renames it to path. On failure the temporary file is removed, path is left as it was, and error
    // holds the system's reason (a full disk, a read-only folder, a file size limit ...).
    static bool Write(const std::string& path, const void* data, std::size_t size, std::string& error);

    // The first half of Write, for files that must change together: writes, syncs and closes a temporary
    // file beside path (its name ends like path's, so a library that reads the format from the name still
    // can) and returns its name in temporaryPath. Replace then renames it over path. Both remove the
    // temporary file when they fail.
    static bool WriteTemporary(const std::string& path, const void* data, std::size_t size,
                               std::string& temporaryPath, std::string& error);
    static bool Replace(const std::string& temporaryPath, const std::string& path, std::string& error);
};
} // namespace lumora
