// The engine's event log: a text file under the user's Logs folder, or standard output in console mode.
#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace lumora
{
class EventLogFileBuffer;

class EventLogger
{
public:
    static EventLogger& Get();

    // Creates or truncates <user folder>/Logs/GameEventLog.log and writes its heading.
    // When the file cannot be opened or its heading cannot be written IsOpen() answers false and
    // GetOpenError() says why; writes then go nowhere.
    void Open(const std::string& companyName, const std::string& applicationKey, bool verbose);
    // Standard output in console mode, else the file (a closed file swallows what is written).
    // A write the disk refuses is reported once on standard error with the path and the reason; when
    // writing works again the log first says how much was lost.
    std::ostream& Stream();
    void SetConsoleMode(bool on);
    bool IsConsoleMode() const { return consoleMode; }
    bool IsOpen() const;
    bool IsVerbose() const { return verbose; }
    const std::string& GetPath() const { return path; }
    // The system's reason the last Open failed; empty after a successful one.
    const std::string& GetOpenError() const { return openError; }
    // Bytes the disk refused since the log was opened.
    unsigned long long GetLostBytes() const;

    ~EventLogger();

private:
    EventLogger();

    std::unique_ptr<EventLogFileBuffer> buffer;
    std::ostream file;
    bool consoleMode = false;
    bool verbose = false;
    std::string path;
    std::string openError;
};
} // namespace lumora
