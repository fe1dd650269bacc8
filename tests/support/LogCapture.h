// Captures the event log for a test: console mode sends it to standard output, which is redirected here.
#pragma once

#include "engine/system/EventLogger.h"

#include <iostream>
#include <sstream>
#include <string>

namespace lumora_test
{
class LogCapture
{
public:
    LogCapture() : wasConsoleMode(lumora::EventLogger::Get().IsConsoleMode())
    {
        lumora::EventLogger::Get().SetConsoleMode(true);
        previous = std::cout.rdbuf(captured.rdbuf());
    }
    ~LogCapture()
    {
        std::cout.rdbuf(previous);
        lumora::EventLogger::Get().SetConsoleMode(wasConsoleMode);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const { return captured.str(); }
    bool Contains(const std::string& text) const { return Text().find(text) != std::string::npos; }

private:
    bool wasConsoleMode;
    std::ostringstream captured;
    std::streambuf* previous = nullptr;
};
} // namespace lumora_test
