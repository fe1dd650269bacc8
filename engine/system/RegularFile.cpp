// Non-blocking open, regular-file check and bounded reads for every file the game reads.
#include "engine/system/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ios>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora
{
namespace
{
// Maps the file-type bits of an st_mode to the wording used in refusals; any type not tested here
// falls through to "not a file".
const char* DescribeKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a file";
}

} // namespace

// Open passes fstat's st_mode here, so a FIFO gives "not a regular file (a named pipe)".
std::string DescribeNonRegularFile(unsigned mode)
{
    return std::string("not a regular file (") + DescribeKind(static_cast<mode_t>(mode)) + ")";
}

namespace
{
// A read-only buffer over a descriptor the RegularFile owns; seeking goes straight to lseek.
class DescriptorBuffer : public std::streambuf
{
public:
    // The get area starts empty, so the first read from the stream calls underflow.
    explicit DescriptorBuffer(int descriptor) : descriptor(descriptor) { setg(data, data, data); }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        ssize_t got = 0;
        // Reads up to 64 KiB at once, retrying when a signal interrupts the call.
        do
            got = ::read(descriptor, data, sizeof(data));
        while (got < 0 && errno == EINTR);
        // Emptying the get area before checking the result keeps no bytes from an earlier fill
        // visible after an error or end of file.
        setg(data, data, data);
        // As a file stream does: a failing read throws, which the stream turns into its bad state, so
        // readers can tell "Read Error" from the end of the file.
        if (got < 0)
            throw std::ios_base::failure(std::strerror(errno));
        if (got == 0)
            return traits_type::eof();
        setg(data, data, data + got);
        return traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode) override
    {
        // The kernel offset runs ahead of the stream by the bytes buffered but not yet consumed:
        // after 65536 bytes read and 100 consumed, cur+0 becomes lseek(-65436, SEEK_CUR), landing
        // on offset 100.
        if (direction == std::ios_base::cur)
            offset -= egptr() - gptr();
        const int whence = direction == std::ios_base::beg
                               ? SEEK_SET
                               : (direction == std::ios_base::end ? SEEK_END : SEEK_CUR);
        const off_t result = ::lseek(descriptor, static_cast<off_t>(offset), whence);
        if (result < 0)
            return pos_type(off_type(-1));
        // The buffer is dropped only after a successful seek, so the next read refills from the
        // new offset.
        setg(data, data, data);
        return pos_type(static_cast<off_type>(result));
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override
    {
        return seekoff(off_type(position), std::ios_base::beg, mode);
    }

private:
    int descriptor;
    char data[65536];
};
} // namespace

RegularFile::~RegularFile()
{
    Close();
}

bool RegularFile::Open(const std::string& path)
{
    // Drops any earlier descriptor and stream, so one object can open several files in turn.
    Close();
    error.clear();
    notRegular = false;
    int opened = -1;
    do
        opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (opened < 0 && errno == EINTR);
    if (opened < 0)
    {
        error = std::strerror(errno);
        return false;
    }
    struct stat info;
    if (::fstat(opened, &info) != 0)
    {
        error = std::strerror(errno);
        ::close(opened);
        return false;
    }
    if (!S_ISREG(info.st_mode))
    {
        error = DescribeNonRegularFile(info.st_mode);
        notRegular = true;
        ::close(opened);
        return false;
    }
    // Regular files never block; the flag goes so that reads behave as usual.
    const int flags = ::fcntl(opened, F_GETFL);
    if (flags >= 0)
        ::fcntl(opened, F_SETFL, flags & ~O_NONBLOCK);
    descriptor = opened;
    // Later reads never update this; ReadAll sizes its buffer and its limit check from it.
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

void RegularFile::Close()
{
    // The stream is reset before the buffer it reads from.
    stream.reset();
    buffer.reset();
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
    size = 0;
}

bool RegularFile::ReadAll(std::vector<std::uint8_t>& bytes, std::uint64_t maximumBytes)
{
    bytes.clear();
    if (descriptor < 0)
    {
        // A failed Open's reason is kept rather than overwritten.
        if (error.empty())
            error = "the file is not open";
        return false;
    }
    // With 10485760 bytes at Open and a limit of 1048576, the message reads "the file holds
    // 10485760 bytes; the limit is 1048576" and nothing is read.
    if (size > maximumBytes)
    {
        error =
            "the file holds " + std::to_string(size) + " bytes; the limit is " + std::to_string(maximumBytes);
        return false;
    }
    // Rewinds so an earlier ReadSome or stream read does not shift where the copy starts.
    if (::lseek(descriptor, 0, SEEK_SET) < 0)
    {
        error = std::strerror(errno);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t total = 0;
    while (total < bytes.size())
    {
        const ssize_t got = ::read(descriptor, bytes.data() + total, bytes.size() - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            error = std::strerror(errno);
            bytes.clear();
            return false;
        }
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    // A file cut while being read gives what was there; one that grew is read only to its opened size.
    bytes.resize(total);
    return true;
}

std::int64_t RegularFile::ReadSome(void* destination, std::size_t count)
{
    if (descriptor < 0)
        return -1;
    for (;;)
    {
        const ssize_t got = ::read(descriptor, destination, count);
        if (got >= 0)
            return static_cast<std::int64_t>(got);
        if (errno != EINTR)
        {
            error = std::strerror(errno);
            return -1;
        }
    }
}

std::istream& RegularFile::Stream()
{
    if (!stream)
    {
        // Positions the descriptor at the start before the first buffered read; later calls return
        // the same stream without rewinding.
        if (descriptor >= 0)
            ::lseek(descriptor, 0, SEEK_SET);
        buffer = std::make_unique<DescriptorBuffer>(descriptor);
        stream = std::make_unique<std::istream>(buffer.get());
        // With no descriptor the stream starts failed, so reads from it fail instead of reaching
        // read().
        if (descriptor < 0)
            stream->setstate(std::ios::failbit);
    }
    return *stream;
}

bool RegularFile::Check(const std::string& path, std::string& error)
{
    // The local file closes its descriptor when it goes out of scope on return.
    RegularFile file;
    const bool opened = file.Open(path);
    error = file.GetError();
    return opened;
}
} // namespace lumora
