// The exclusive rename and its two fallbacks.
#include "engine/system/ExclusiveRename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora
{
namespace
{
int RenameNoReplace(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int Lstat(const char* path, struct stat* info)
{
    return ::lstat(path, info);
}
} // namespace

const ExclusiveRename::Calls& ExclusiveRename::SystemCalls()
{
    static const Calls calls{RenameNoReplace, ::link, ::unlink, Lstat, std::rename};
    return calls;
}

bool ExclusiveRename::Rename(const std::string& from, const std::string& to, const Calls& calls)
{
    if (calls.renameNoReplace(from.c_str(), to.c_str()) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    if (calls.link(from.c_str(), to.c_str()) == 0)
    {
        if (calls.unlink(from.c_str()) == 0)
            return true;
        // The old name could not go: take the new one back, so the file keeps one name.
        const int reason = errno;
        calls.unlink(to.c_str());
        errno = reason;
        return false;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    // Only another program creating the target between the check and the rename could still be replaced.
    struct stat info;
    if (calls.lstat(to.c_str(), &info) == 0)
    {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT)
        return false;
    return calls.rename(from.c_str(), to.c_str()) == 0;
}
} // namespace lumora
