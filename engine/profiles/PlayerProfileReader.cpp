// Profile file parsing: sections, entries, and bounds on what a damaged file can cost.
#include "engine/profiles/PlayerProfileReader.h"

#include "engine/system/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora
{
PlayerProfileReader::~PlayerProfileReader()
{
    Close();
}

void PlayerProfileReader::Close()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

bool PlayerProfileReader::Open(const std::string& path)
{
    Close();
    section.clear();
    key.clear();
    value.clear();
    bufferStart = bufferEnd = 0;
    bytesRead = 0;
    truncated = false;
    missing = false;
    atEnd = false;
    error.clear();
    // O_NONBLOCK: a named pipe in place of the file must not hold the game in open().
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
    {
        missing = errno == ENOENT;
        error = std::strerror(errno);
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0)
    {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode))
    {
        error = DescribeNonRegularFile(info.st_mode);
        ::close(fd);
        return false;
    }
    descriptor = fd;
    return true;
}

int PlayerProfileReader::NextByte()
{
    if (bufferStart == bufferEnd)
    {
        if (descriptor < 0 || atEnd)
            return -1;
        ssize_t got = 0;
        do
            got = ::read(descriptor, buffer, sizeof(buffer));
        while (got < 0 && errno == EINTR);
        if (got <= 0)
        {
            // A read error ends the file here; the caller decides what the entries so far are worth.
            if (got < 0)
                error = std::strerror(errno);
            atEnd = true;
            return -1;
        }
        bufferStart = 0;
        bufferEnd = static_cast<std::size_t>(got);
    }
    return static_cast<unsigned char>(buffer[bufferStart++]);
}

bool PlayerProfileReader::ReadLine(std::string& line, bool& tooLong)
{
    line.clear();
    tooLong = false;
    bool any = false;
    for (;;)
    {
        if (bytesRead >= kMaxFileBytes)
        {
            if (NextByte() >= 0)
                truncated = true;
            atEnd = true;
            bufferStart = bufferEnd;
            if (!any)
                return false;
            break;
        }
        const int c = NextByte();
        if (c < 0)
        {
            // The last line of a file need not end in a line feed.
            if (!any || !error.empty())
                return false;
            break;
        }
        ++bytesRead;
        any = true;
        if (c == '\n')
            break;
        if (line.size() < kMaxLineLength)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    // Files edited on Windows end their lines in CR LF, and converted twice in CR CR LF. A setting
    // keeps no carriage return at its end, so it is written back as it was read.
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool PlayerProfileReader::ReadNext()
{
    std::string line;
    bool tooLong = false;
    while (ReadLine(line, tooLong))
    {
        key.clear();
        value.clear();
        // A NUL byte is damage, and a setting could not keep it: it would cut the key or value short.
        if (tooLong || line.find('\0') != std::string::npos)
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
        {
            section.assign(line, 1, line.size() - 2);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        key.assign(line, 0, equals);
        value.assign(line, equals + 1, std::string::npos);
        return true;
    }
    key.clear();
    value.clear();
    return false;
}
} // namespace lumora
