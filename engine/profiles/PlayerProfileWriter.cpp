// Crash-safe profile saving: temporary file, fsync, rename.
#include "engine/profiles/PlayerProfileWriter.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora
{
namespace
{
bool WriteAll(int fd, const std::string& data)
{
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0)
    {
        const ssize_t written = ::write(fd, p, left);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail the save.
void SyncFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

PlayerProfileWriter::~PlayerProfileWriter()
{
    Discard();
}

bool PlayerProfileWriter::Open(const std::string& path)
{
    Discard();
    text.str(std::string());
    text.clear();
    targetPath = path;
    temporaryPath = TemporaryPathFor(path);
    descriptor = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    return descriptor >= 0;
}

bool PlayerProfileWriter::Commit()
{
    if (descriptor < 0)
        return false;
    const bool written = WriteAll(descriptor, text.str()) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    descriptor = -1;
    if (!written || !closed || std::rename(temporaryPath.c_str(), targetPath.c_str()) != 0)
    {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    SyncFolderOf(targetPath);
    return true;
}

void PlayerProfileWriter::Discard()
{
    if (descriptor >= 0)
    {
        ::close(descriptor);
        descriptor = -1;
        ::unlink(temporaryPath.c_str());
    }
}
} // namespace lumora
