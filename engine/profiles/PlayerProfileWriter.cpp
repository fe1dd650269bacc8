// Crash-safe profile saving: temporary file, fsync, rename, keeping the old file's permissions.
#include "engine/profiles/PlayerProfileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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

bool PlayerProfileWriter::Fail(const char* what)
{
    error = std::string(what) + ": " + std::strerror(errno);
    return false;
}

bool PlayerProfileWriter::Open(const std::string& path)
{
    Discard();
    text.str(std::string());
    text.clear();
    error.clear();
    targetPath = path;
    temporaryPath.clear();

    // The old file's permission bits carry over; a file the player cannot write is not replaced, as
    // opening it for writing would have failed.
    mode_t mode = 0644;
    struct stat info;
    if (::stat(targetPath.c_str(), &info) == 0)
    {
        if (S_ISREG(info.st_mode))
        {
            const int probe = ::open(targetPath.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (probe < 0)
                return Fail("the file cannot be written");
            ::close(probe);
            mode = info.st_mode & 07777;
        }
    }
    else if (errno != ENOENT)
        return Fail("the file cannot be examined");

    // A fresh name each time (created exclusively, so never through a link): another save of the same
    // file cannot take it over.
    std::string pattern = path + ".tmp-XXXXXX";
    descriptor = ::mkostemp(&pattern[0], O_CLOEXEC);
    if (descriptor < 0)
        return Fail("the temporary file cannot be created");
    temporaryPath = pattern;
    if (::fchmod(descriptor, mode) != 0)
    {
        Fail("the permissions cannot be kept");
        Discard();
        return false;
    }
    return true;
}

bool PlayerProfileWriter::Commit()
{
    if (descriptor < 0)
    {
        if (error.empty())
            error = "no file is open";
        return false;
    }
    const char* failed = nullptr;
    if (!WriteAll(descriptor, text.str()))
        failed = "writing the temporary file failed";
    else if (::fsync(descriptor) != 0)
        failed = "flushing the temporary file failed";
    const int savedErrno = errno;
    const bool closed = ::close(descriptor) == 0;
    descriptor = -1;
    if (failed == nullptr && !closed)
        failed = "closing the temporary file failed";
    else
        errno = savedErrno;
    if (failed == nullptr && std::rename(temporaryPath.c_str(), targetPath.c_str()) != 0)
        failed = "replacing the file failed";
    if (failed != nullptr)
    {
        Fail(failed);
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
