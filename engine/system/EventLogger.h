// The engine's event log: a text file under the user's Logs folder, or standard output in console mode.
#pragma once

#include <fstream>
#include <ostream>
#include <string>

namespace lumora
{
class EventLogger
{
public:
    static EventLogger& Get();

    // Creates or truncates <user folder>/Logs/GameEventLog.log and writes its heading.
    // When the file cannot be opened IsOpen() answers false; writes then go nowhere.
    void Open(const std::string& companyName, const std::string& applicationKey, bool verbose);
    // Standard output in console mode, else the file (a closed file swallows what is written).
    std::ostream& Stream();
    void SetConsoleMode(bool on);
    bool IsConsoleMode() const { return consoleMode; }
    bool IsOpen() const;
    bool IsVerbose() const { return verbose; }
    const std::string& GetPath() const { return path; }

private:
    EventLogger() = default;

    std::ofstream file;
    bool consoleMode = false;
    bool verbose = false;
    std::string path;
};
} // namespace lumora
