// The engine's event log, written line by line with every write checked.
#include "engine/system/EventLogger.h"

#include "engine/system/UserStorageLocator.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora
{
// Collects text and writes it at every flush; the logger's stream flushes after each output operation,
// so every line reaches the file at once, and a log read after a crash is complete.
class EventLogFileBuffer final : public std::streambuf
{
public:
    EventLogFileBuffer(int descriptor, std::string path) : descriptor(descriptor), path(std::move(path)) {}
    ~EventLogFileBuffer() override
    {
        sync();
        ::close(descriptor);
    }

    // False when the pending text could not be written; it is then counted as lost.
    bool WritePending()
    {
        if (pending.empty())
            return true;
        if (lostBytes > 0 && !reportedRecovery)
        {
            // Try the note first: once it is written the log says where its gap is.
            const std::string note = "\n*** EventLogger: " + std::to_string(lostBytes) +
                                     " bytes of this log could not be written (" + lostReason + ") ***\n";
            if (WriteAll(note.data(), note.size()))
                reportedRecovery = true;
        }
        const bool written = WriteAll(pending.data(), pending.size());
        if (!written)
        {
            lostBytes += pending.size();
            reportedRecovery = false;
        }
        pending.clear();
        return written;
    }

    unsigned long long GetLostBytes() const { return lostBytes; }
    const std::string& GetLostReason() const { return lostReason; }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            pending.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending.append(text, static_cast<std::size_t>(count));
        return count;
    }

    // Always succeeds for the stream: a refused write must not silence every later line, which may
    // well fit once the disk has room again.
    int sync() override
    {
        WritePending();
        return 0;
    }

private:
    bool WriteAll(const char* data, std::size_t size)
    {
        std::size_t written = 0;
        while (written < size)
        {
            const ssize_t got = ::write(descriptor, data + written, size - written);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
            {
                const int code = got < 0 ? errno : ENOSPC;
                // Undo a partial line so the file does not end in the middle of one.
                if (written > 0)
                {
                    const off_t end = ::lseek(descriptor, 0, SEEK_CUR);
                    if (end >= static_cast<off_t>(written) && ::ftruncate(descriptor, end - written) == 0)
                        ::lseek(descriptor, end - written, SEEK_SET);
                }
                Report(code);
                return false;
            }
            written += static_cast<std::size_t>(got);
        }
        return true;
    }

    void Report(int code)
    {
        const std::string reason = std::strerror(code);
        if (reason == lostReason)
            return;
        lostReason = reason;
        std::cerr << "EventLogger: unable to write to " << path << " - " << reason
                  << "; log lines are being lost\n";
    }

    int descriptor;
    std::string path;
    std::string pending;
    unsigned long long lostBytes = 0;
    std::string lostReason;
    bool reportedRecovery = true;
};

EventLogger& EventLogger::Get()
{
    static EventLogger instance;
    return instance;
}

EventLogger::EventLogger() : file(nullptr)
{
}

EventLogger::~EventLogger()
{
    file.rdbuf(nullptr);
}

namespace
{
// Opens the log for writing from its start. Without O_NONBLOCK a named pipe in the log's place would hold
// the open until a reader came. A symbolic or hard link in its place is replaced by a file of its own
// rather than written through: truncating it would destroy whatever file it leads to.
int OpenReplacingLinks(const std::string& path)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        const int descriptor =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
        if (descriptor < 0)
        {
            if (errno != ELOOP)
                return -1;
            if (::unlink(path.c_str()) != 0 && errno != ENOENT)
                return -1;
            continue;
        }
        struct stat info;
        if (::fstat(descriptor, &info) != 0)
        {
            const int saved = errno;
            ::close(descriptor);
            errno = saved;
            return -1;
        }
        if (S_ISREG(info.st_mode) && info.st_nlink > 1)
        {
            ::close(descriptor);
            if (::unlink(path.c_str()) != 0 && errno != ENOENT)
                return -1;
            continue;
        }
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        if (S_ISREG(info.st_mode) && ::ftruncate(descriptor, 0) != 0)
        {
            const int saved = errno;
            ::close(descriptor);
            errno = saved;
            return -1;
        }
        return descriptor;
    }
    errno = ELOOP;
    return -1;
}
} // namespace

void EventLogger::Open(const std::string& companyName, const std::string& applicationKey, bool verbose_)
{
    verbose = verbose_;
    file.rdbuf(nullptr);
    buffer.reset();
    openError.clear();
    // Going over a file size limit must be a failed write, not a signal that ends the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string folder = UserStorageLocator("Logs").GetPath(companyName, applicationKey);
    path = folder + "GameEventLog" + "." + "log";
    const int descriptor = OpenReplacingLinks(path);
    if (descriptor < 0)
    {
        openError = std::strerror(errno);
        // The folders were made without checking; when one is missing its own failure is the reason.
        std::error_code error;
        if (errno == ENOENT && !std::filesystem::create_directories(folder, error) && error)
            openError = "cannot create the folder " + folder + ": " + error.message();
        file.setstate(std::ios::badbit);
        return;
    }
    buffer = std::make_unique<EventLogFileBuffer>(descriptor, path);
    file.rdbuf(buffer.get());
    file << std::unitbuf;
    // Nothing has been lost yet, so a failing heading is the disk refusing this file outright.
    const std::string heading =
        "Game Event Log: " + companyName + " - " + applicationKey + "\n\n" + "Location: " + path + "\n\n";
    file << heading;
    if (buffer->GetLostBytes() > 0)
    {
        openError = buffer->GetLostReason();
        file.rdbuf(nullptr);
        buffer.reset();
        file.setstate(std::ios::badbit);
    }
}

std::ostream& EventLogger::Stream()
{
    if (consoleMode)
        return std::cout;
    return file;
}

void EventLogger::SetConsoleMode(bool on)
{
    file.flush();
    consoleMode = on;
}

bool EventLogger::IsOpen() const
{
    return buffer != nullptr && file.good();
}

unsigned long long EventLogger::GetLostBytes() const
{
    return buffer != nullptr ? buffer->GetLostBytes() : 0;
}
} // namespace lumora
