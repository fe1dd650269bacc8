// The operating-system layer: everything the engine asks of Linux goes through these functions.
#pragma once

#include <string>

namespace lumora
{
namespace platform
{
// $XDG_DATA_HOME, or ~/.local/share when that is unset or empty; empty when neither can be found.
std::string GetUserDataBase();
// Creates one folder; an existing folder is success.
bool CreateDirectory(const std::string& path);
// Creates a folder and any missing parents.
bool CreateDirectories(const std::string& path);
// The running executable's full path from /proc/self/exe; empty when unknown.
std::string GetExecutablePath();
} // namespace platform
} // namespace lumora
