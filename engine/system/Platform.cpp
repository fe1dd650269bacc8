// Linux implementation of the platform layer.
#include "engine/system/Platform.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora
{
namespace platform
{
std::string GetUserDataBase()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
    {
        const passwd* pw = getpwuid(getuid());
        home = pw != nullptr ? pw->pw_dir : nullptr;
    }
    if (home == nullptr || *home == '\0')
        return std::string();
    return std::string(home) + "/.local/share";
}

bool CreateDirectory(const std::string& path)
{
    if (mkdir(path.c_str(), 0755) == 0)
        return true;
    struct stat info;
    return errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateDirectories(const std::string& path)
{
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        if (path[i] == '/')
            CreateDirectory(path.substr(0, i));
    }
    return CreateDirectory(path);
}

std::string GetExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return std::string();
    return std::string(buffer, static_cast<std::size_t>(length));
}
} // namespace platform
} // namespace lumora
