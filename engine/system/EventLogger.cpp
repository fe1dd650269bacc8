// The engine's event log.
#include "engine/system/EventLogger.h"

#include "engine/system/UserStorageLocator.h"

#include <iostream>

namespace lumora
{
EventLogger& EventLogger::Get()
{
    static EventLogger instance;
    return instance;
}

void EventLogger::Open(const std::string& companyName, const std::string& applicationKey, bool verbose_)
{
    verbose = verbose_;
    if (file.is_open())
        file.close();
    file.clear();
    path = UserStorageLocator("Logs").GetPath(companyName, applicationKey) + "GameEventLog" + "." + "log";
    file.open(path, std::ios::out | std::ios::trunc);
    // Every line reaches the file at once, so a log read while the game runs, or after a crash, is complete.
    file << std::unitbuf;
    file << "Game Event Log: " << companyName << " - " << applicationKey << "\n\n";
    file << "Location: " << path << "\n\n";
    file.flush();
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
    return file.is_open() && file.good();
}
} // namespace lumora
