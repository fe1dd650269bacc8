// Profile files on disk: listing, creating, renaming, deleting, opening and saving.
#include "engine/profiles/PlayerProfileManager.h"

#include "engine/system/ExclusiveRename.h"
#include "engine/system/UserStorageLocator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora
{
namespace
{
// Whether the file can be opened for reading and writing, the test for "the profile exists".
bool ExistsForReadWrite(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
} // namespace

PlayerProfileManager& PlayerProfileManager::Get()
{
    static PlayerProfileManager instance;
    return instance;
}

PlayerProfileManager::PlayerProfileManager(std::ostream* eventLog) : profile(eventLog)
{
    profile.GetEngineConfig().SetSaveTarget(this);
    profile.GetGameConfig().SetSaveTarget(this);
}

void PlayerProfileManager::Initialise(const std::string& companyName, const std::string& applicationKey)
{
    SetFolder(UserStorageLocator("Profiles").GetPath(companyName, applicationKey));
}

void PlayerProfileManager::SetFolder(const std::string& folderPath)
{
    folder = folderPath;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    RefreshProfileList();
}

bool PlayerProfileManager::IsValidName(const char* name)
{
    if (name == nullptr || name[0] == '\0')
        return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return std::strchr(name, '/') == nullptr;
}

void PlayerProfileManager::RefreshProfileList()
{
    names.clear();
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    static const char extension[] = ".cfg";
    const std::size_t extensionLength = sizeof(extension) - 1;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::size_t length = std::strlen(entry->d_name);
        // A pilot has a name and a file: ".cfg" alone, folders and pipes would fill slots that can never
        // be opened.
        struct stat info;
        if (length > extensionLength &&
            std::strcmp(entry->d_name + length - extensionLength, extension) == 0 &&
            ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
            names.emplace_back(entry->d_name, length - extensionLength);
    }
    ::closedir(dir);
}

unsigned int PlayerProfileManager::GetProfileCount() const
{
    return static_cast<unsigned int>(names.size());
}

const char* PlayerProfileManager::GetProfileName(unsigned int index) const
{
    return index < names.size() ? names[index].c_str() : "";
}

bool PlayerProfileManager::CreateProfile(const char* name)
{
    if (!IsValidName(name))
        return false;
    const std::string path = PathFor(name);
    if (ExistsForReadWrite(path))
        return false;
    // O_EXCL: a file that exists but cannot be opened read-write must not be truncated either.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    RefreshProfileList();
    return true;
}

bool PlayerProfileManager::RenameProfile(const char* oldName, const char* newName)
{
    if (!IsValidName(oldName) || !IsValidName(newName))
        return false;
    const std::string oldPath = PathFor(oldName);
    const std::string newPath = PathFor(newName);
    // Any existing target is another pilot's profile, whatever its permissions; identical names rename
    // the file onto itself.
    const bool renamed = std::strcmp(oldName, newName) == 0
                             ? std::rename(oldPath.c_str(), newPath.c_str()) == 0
                             : ExclusiveRename::Rename(oldPath, newPath);
    // The open pilot follows its file; otherwise the next save would bring back the old name.
    if (renamed && !currentPath.empty() && currentPath == oldPath)
    {
        currentName = newName;
        currentPath = newPath;
    }
    RefreshProfileList();
    return renamed;
}

bool PlayerProfileManager::DeleteProfile(const char* name)
{
    if (!IsValidName(name))
        return false;
    const std::string path = PathFor(name);
    const bool deleted = std::remove(path.c_str()) == 0;
    // A deleted pilot stays deleted: the next setting change must not write its file again.
    if (deleted && !currentPath.empty() && currentPath == path)
    {
        currentName.clear();
        currentPath.clear();
    }
    RefreshProfileList();
    return deleted;
}

bool PlayerProfileManager::OpenProfile(const char* name)
{
    if (!IsValidName(name))
        return false;
    // A pilot that cannot be read never becomes current: the previous pilot stays, with the settings and
    // bindings of this run, and its saves go on working.
    PlayerProfile::Contents previous = profile.GetContents();
    const std::string path = PathFor(name);
    if (!profile.Open(path))
    {
        // Reopening the current pilot keeps what Open found out: a file that could not be read is not
        // replaced by what is in memory.
        if (path == currentPath)
            previous.canBeSaved = profile.CanBeSaved();
        profile.SetContents(previous);
        return false;
    }
    currentName = name;
    currentPath = path;
    return true;
}

bool PlayerProfileManager::SaveProfile()
{
    if (currentPath.empty())
        return false;
    return profile.Write(currentPath);
}

const char* PlayerProfileManager::GetCurrentProfileName() const
{
    return currentName.c_str();
}

bool PlayerProfileManager::ReloadControls()
{
    if (currentPath.empty())
        return false;
    return profile.ReloadControls(currentPath);
}
} // namespace lumora
