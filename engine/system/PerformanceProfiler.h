// Times named, nested code blocks and writes a per-frame report of each block's share of the frame.
#pragma once

#include "engine/system/MicrosecondStopwatch.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace lumora
{
class PerformanceProfiler
{
public:
    static PerformanceProfiler& Get();

    // Starts a fresh profile and opens <user folder>/Logs/PerformanceProfile.log. Blocks are timed even
    // when the file cannot be opened; only the reports need it.
    void Enable(const std::string& companyName, const std::string& applicationKey);
    // Stops profiling and closes the report file.
    void Disable();
    bool IsEnabled() const { return enabled; }

    // Blocks must nest strictly and be ended with the name they were begun with. Misuse disables the
    // profiler.
    void BeginCodeBlock(const char* name);
    void EndCodeBlock(const char* name);

    // Called around each processed frame by the main loop; EndFrame writes the frame's report.
    void BeginFrame();
    void EndFrame();

    static constexpr int maximumBlocks = 100;
    static constexpr std::size_t maximumNameLength = 255;

private:
    struct CodeBlock
    {
        CodeBlock* parent = nullptr;
        char name[maximumNameLength + 1] = {};
        MicrosecondStopwatch stopwatch;
        std::uint32_t calls = 0;
        std::int32_t minimum = 2147483647;
        std::int32_t maximum = 0;
        std::int32_t total = 0;
    };

    PerformanceProfiler() = default;
    ~PerformanceProfiler();
    PerformanceProfiler(const PerformanceProfiler&) = delete;
    PerformanceProfiler& operator=(const PerformanceProfiler&) = delete;

    void Error(const char* message);
    void WriteReport();
    void WriteBlock(const CodeBlock& block, int depth, float unit);
    void CloseFile();

    bool enabled = false;
    std::FILE* file = nullptr;
    float fps = 0.0f;
    std::uint32_t frameNumber = 0;
    std::int64_t outsideFrame = 0;
    MicrosecondStopwatch frameStopwatch;
    MicrosecondStopwatch outsideStopwatch;
    bool frameSeen = false;
    CodeBlock blocks[maximumBlocks];
    CodeBlock* current = nullptr;
    int count = 0;
};

// Brackets one scope as a profiler code block.
class CodeBlockTimer
{
public:
    // label must outlive the timer (a literal).
    explicit CodeBlockTimer(const char* label) : label(label)
    {
        PerformanceProfiler::Get().BeginCodeBlock(label);
    }
    // For labels built at run time, such as one naming a file.
    explicit CodeBlockTimer(std::string text) : ownedLabel(std::move(text)), label(ownedLabel.c_str())
    {
        PerformanceProfiler::Get().BeginCodeBlock(label);
    }
    ~CodeBlockTimer() { PerformanceProfiler::Get().EndCodeBlock(label); }
    CodeBlockTimer(const CodeBlockTimer&) = delete;
    CodeBlockTimer& operator=(const CodeBlockTimer&) = delete;

private:
    std::string ownedLabel;
    const char* label;
};
} // namespace lumora
