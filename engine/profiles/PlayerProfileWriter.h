// Writes a profile file so that a failed or interrupted save never loses the previous file.
#pragma once

#include <sstream>
#include <string>

namespace lumora
{
// The text goes to a temporary file beside the target, is flushed to disk, and only then
// replaces the target by a rename. Until Commit succeeds the old file is untouched. Each save has a
// temporary file of its own, so two saves of one file never meet. The new file
// keeps the old one's permission bits, and a target the player made read-only is not replaced.
class PlayerProfileWriter
{
public:
    ~PlayerProfileWriter();

    // Creates the temporary file; false when it cannot be created or the target cannot be written.
    bool Open(const std::string& path);
    std::ostream& Stream() { return text; }
    // Writes, syncs and renames over the target; false (and the old file kept) on any failure.
    bool Commit();
    // Why Open or Commit failed; empty when they did not.
    const std::string& GetError() const { return error; }

private:
    void Discard();
    bool Fail(const char* what);

    std::string targetPath;
    std::string temporaryPath;
    std::ostringstream text;
    std::string error;
    int descriptor = -1;
};
} // namespace lumora
