// Composes resource folder paths from the executable's location.
#include "engine/system/ResourceLocator.h"

#include "engine/system/Platform.h"

namespace lumora
{
std::string ResourceLocator::GetPath() const
{
    const std::string exe = platform::GetExecutablePath();
    const std::size_t slash = exe.rfind('/');
    std::string path = slash == std::string::npos ? std::string("..") : exe.substr(0, slash + 1) + "..";
    return path + "/" + folderName + "/";
}
} // namespace lumora
