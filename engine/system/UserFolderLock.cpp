// An advisory lock on a file in the user's data folder, held for the whole run.
#include "engine/system/UserFolderLock.h"

#include "engine/system/Platform.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora
{
UserFolderLock::~UserFolderLock()
{
    Release();
}

void UserFolderLock::Release()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

UserFolderLock::Result UserFolderLock::Acquire(const std::string& folder)
{
    Release();
    error.clear();
    platform::CreateDirectories(folder);
    path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += FileName;
    // Never through a link, and never blocking on a pipe put in its place.
    do
        descriptor =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
    {
        error = std::strerror(errno);
        return Result::Failed;
    }
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        error = "not a regular file";
        Release();
        return Result::Failed;
    }
    int locked = -1;
    do
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0)
    {
        const bool held = errno == EWOULDBLOCK;
        error = std::strerror(errno);
        Release();
        return held ? Result::HeldElsewhere : Result::Failed;
    }
    return Result::Acquired;
}
} // namespace lumora
