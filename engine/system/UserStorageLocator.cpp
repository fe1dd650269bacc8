// Composes and creates the per-user storage folders.
#include "engine/system/UserStorageLocator.h"

#include "engine/system/Platform.h"

namespace lumora
{
std::string UserStorageLocator::GetPath(const std::string& companyName,
                                        const std::string& applicationKey) const
{
    std::string path = platform::GetUserDataBase();
    if (!path.empty())
    {
        // The base may be several levels deep, so it is created whole; each later part needs only
        // one level because its parent was just made.
        platform::CreateDirectories(path);
        path += '/';
    }
    // With parts "Maker", "Game" and "saves" the result is "<base>/Maker/Game/saves/".
    for (const std::string* part : {&companyName, &applicationKey, &subFolder})
    {
        path += *part;
        platform::CreateDirectory(path);
        path += '/';
    }
    return path;
}
} // namespace lumora
