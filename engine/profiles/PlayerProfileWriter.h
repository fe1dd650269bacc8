// Writes a profile file so that a failed or interrupted save never loses the previous file.
#pragma once

#include <sstream>
#include <string>

namespace lumora
{
// The text goes to a temporary file beside the target, is flushed to disk, and only then
// replaces the target by a rename. Until Commit succeeds the old file is untouched.
class PlayerProfileWriter
{
public:
    ~PlayerProfileWriter();

    // Creates the temporary file; false when it cannot be created.
    bool Open(const std::string& path);
    std::ostream& Stream() { return text; }
    // Writes, syncs and renames over the target; false (and the old file kept) on any failure.
    bool Commit();

    static std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

private:
    void Discard();

    std::string targetPath;
    std::string temporaryPath;
    std::ostringstream text;
    int descriptor = -1;
};
} // namespace lumora
