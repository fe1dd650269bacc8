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
};
} // namespace lumora
