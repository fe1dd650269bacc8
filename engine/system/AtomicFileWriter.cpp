// Temporary file, checked writes, fsync, close and rename.
#include "engine/system/AtomicFileWriter.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora
{
namespace
{
bool Fail(std::string& error, const char* step, int code, int descriptor, const std::string& temporary)
{
    error = std::string(step) + ": " + std::strerror(code);
    if (descriptor >= 0)
        ::close(descriptor);
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    return false;
}
} // namespace

bool AtomicFileWriter::Write(const std::string& path, const void* data, std::size_t size, std::string& error)
{
    std::string temporary;
    return WriteTemporary(path, data, size, temporary, error) && Replace(temporary, path, error);
}

bool AtomicFileWriter::WriteTemporary(const std::string& path, const void* data, std::size_t size,
                                      std::string& temporary, std::string& error)
{
    error.clear();
    temporary.clear();
    // Going over a file size limit must be a failed write, not a signal that ends the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // <name>.tmp-XXXXXX<extension>: unique, so two writers never share a temporary file.
    const std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
        dot == (slash == std::string::npos ? 0 : slash + 1))
        dot = path.size();
    const std::string extension = path.substr(dot);
    std::string pattern = path.substr(0, dot) + ".tmp-XXXXXX" + extension;
    const int descriptor = ::mkostemps(&pattern[0], static_cast<int>(extension.size()), O_CLOEXEC);
    if (descriptor < 0)
        return Fail(error, "cannot create a temporary file", errno, -1, "");
    temporary = pattern;
    const auto* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < size)
    {
        const ssize_t got = ::write(descriptor, bytes + written, size - written);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return Fail(error, "write failed", got < 0 ? errno : ENOSPC, descriptor, temporary);
        written += static_cast<std::size_t>(got);
    }
    if (::fchmod(descriptor, 0644) != 0 || ::fsync(descriptor) != 0)
        return Fail(error, "flush to disk failed", errno, descriptor, temporary);
    if (::close(descriptor) != 0)
        return Fail(error, "close failed", errno, -1, temporary);
    return true;
}

bool AtomicFileWriter::Replace(const std::string& temporary, const std::string& path, std::string& error)
{
    // A rename replaces a link in path's place instead of writing through it.
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        return Fail(error, "rename failed", errno, -1, temporary);
    return true;
}
} // namespace lumora
