// Linux implementation of the platform layer.
#include "engine/system/Platform.h"

#include <cstdlib>
#include <pwd.h>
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
} // namespace platform
} // namespace lumora
