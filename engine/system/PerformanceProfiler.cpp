// The frame profiler: a fixed table of code-block records and the per-frame report.
#include "engine/system/PerformanceProfiler.h"

#include "engine/system/EventLogger.h"
#include "engine/system/UserStorageLocator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace lumora
{
namespace
{
std::int32_t ClampToInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, 2147483647));
}
} // namespace

// Function-local static, so the profiler is built on the first call; the private constructor keeps
// this the only instance.
PerformanceProfiler& PerformanceProfiler::Get()
{
    static PerformanceProfiler instance;
    return instance;
}

PerformanceProfiler::~PerformanceProfiler()
{
    CloseFile();
}

void PerformanceProfiler::Enable(const std::string& companyName, const std::string& applicationKey)
{
    // Each Enable starts over: the old report is closed and every record, the open-block pointer,
    // the frame count and the outside-frame timing return to their initial values.
    CloseFile();
    for (CodeBlock& block : blocks)
        block = CodeBlock();
    current = nullptr;
    count = 0;
    frameNumber = 0;
    fps = 0.0f;
    outsideFrame = 0;
    frameSeen = false;

    const std::string path =
        UserStorageLocator("Logs").GetPath(companyName, applicationKey) + "PerformanceProfile" + "." + "log";
    // Without O_NONBLOCK a named pipe in the file's place would hold the open until a reader came.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    // Once the file is open the flag is cleared again, so later writes block normally instead of
    // failing on a full pipe.
    if (descriptor >= 0)
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // On success the FILE owns the descriptor and CloseFile's fclose closes it; only when fdopen
    // fails is the descriptor closed here by hand.
    file = descriptor >= 0 ? ::fdopen(descriptor, "w") : nullptr;
    if (file == nullptr && descriptor >= 0)
        ::close(descriptor);
    if (file != nullptr)
        EventLogger::Get().Stream() << "\nPerformanceProfiler: opened log file: " << path << "\n\n";
    else
        EventLogger::Get().Stream() << "\nPerformanceProfiler: Failed to open file: " << path << "\n\n";
    // Set whether or not the file opened, so blocks are still timed and their nesting still
    // checked.
    enabled = true;
}

void PerformanceProfiler::Disable()
{
    enabled = false;
    current = nullptr;
    CloseFile();
}

void PerformanceProfiler::CloseFile()
{
    if (file != nullptr)
    {
        std::fclose(file);
        file = nullptr;
    }
}

void PerformanceProfiler::BeginCodeBlock(const char* name)
{
    if (!enabled)
        return;
    // Only the open block is compared. A inside B inside A finds B open, so it makes a separate
    // record named A under B.
    if (current != nullptr && std::strncmp(current->name, name, maximumNameLength) == 0)
    {
        Error("BeginCodeBlock was called on the same block twice without Ending. NOTE: Recursion is not "
              "handled "
              "by the profiler.");
        return;
    }
    // The same name under another parent is a separate record, so a pass is reported under each caller.
    CodeBlock* block = nullptr;
    for (int i = 0; i < count && block == nullptr; ++i)
    {
        if (blocks[i].parent == current && std::strncmp(blocks[i].name, name, maximumNameLength) == 0)
            block = &blocks[i];
    }
    if (block == nullptr)
    {
        // All 100 slots are in use, so profiling stops rather than merging records.
        if (count == maximumBlocks)
        {
            Error("Maximum number of codeblocks exceeded");
            return;
        }
        block = &blocks[count++];
        *block = CodeBlock();
        block->parent = current;
        // strncpy leaves a name of 255 or more characters unterminated, so the last byte is set by
        // hand; longer names are cut, and all comparisons look at the first 255 characters only.
        std::strncpy(block->name, name, maximumNameLength);
        block->name[maximumNameLength] = '\0';
    }
    current = block;
    // calls counts every pass since Enable; the stopwatch restarts on each pass, so Elapsed covers
    // this pass alone.
    ++block->calls;
    block->stopwatch.Start();
}

void PerformanceProfiler::EndCodeBlock(const char* name)
{
    if (!enabled)
        return;
    if (current == nullptr)
    {
        Error("EndCodeBlock was called without any BeginCodeBlock call");
        return;
    }
    if (std::strncmp(current->name, name, maximumNameLength) != 0)
    {
        Error("EndCodeBlock wasn't called for the last Begun block");
        return;
    }
    const std::int64_t elapsed = current->stopwatch.Elapsed();
    const std::int32_t t = ClampToInt32(elapsed);
    // Saturate rather than wrap: a block open for the whole session runs past 2^31 microseconds in 36
    // minutes.
    current->total = ClampToInt32(static_cast<std::int64_t>(current->total) + elapsed);
    // Minimum and maximum are per pass, clamped to int32; total is the saturated sum of all passes
    // since Enable.
    current->minimum = std::min(current->minimum, t);
    current->maximum = std::max(current->maximum, t);
    // Back to the enclosing block, or to null at top level, which EndFrame requires.
    current = current->parent;
}

void PerformanceProfiler::BeginFrame()
{
    if (!enabled)
        return;
    // The time since the previous EndFrame, spent by the main loop outside the profiled frame; 0
    // on the first frame after Enable, since there is none before it.
    outsideFrame = frameSeen ? outsideStopwatch.Elapsed() : 0;
    frameStopwatch.Start();
}

void PerformanceProfiler::EndFrame()
{
    if (!enabled)
        return;
    const std::int64_t frameTime = frameStopwatch.Elapsed();
    // A frame that ends with a block still open is neither counted nor reported, and the profiler
    // stops.
    if (current != nullptr)
    {
        Error("EndCodeBlock wasn't called for one or more BeginCodeBlocks");
        return;
    }
    ++frameNumber;
    const std::int64_t period = frameTime + outsideFrame;
    // Example: a 15000 µs frame plus 1667 µs outside gives a period of 16667 and fps of about
    // 60.0.
    fps = period > 0 ? 1000000.0f / static_cast<float>(period) : 0.0f;
    if (file != nullptr)
        WriteReport();
    outsideStopwatch.Start();
    frameSeen = true;
}

void PerformanceProfiler::Error(const char* message)
{
    EventLogger::Get().Stream() << "*** PerformanceProfiler: " << message << " ***"
                                << "    (Profiler has been disabled)\n";
    enabled = false;
}

void PerformanceProfiler::WriteReport()
{
    std::fprintf(file, "\nFrame: %u (%d fps)\n", frameNumber, static_cast<int>(fps));
    std::fprintf(file, " AVG%%   MIN%%   MAX%% TOTAL%%    #\n");
    // One percent of the full period in microseconds: at 60 fps (1000000 / 60) / 100 ≈ 166.7, so a
    // total of 5000 µs prints as 30.0. Totals, minimums and maximums build up from Enable onward
    // and are measured against this one frame's length.
    const float unit = fps > 0.0f ? (1000000.0f / fps) / 100.0f : 0.0f;
    if (!(unit > 0.0f))
    {
        Error("Frame duration would have resulted in a divide by zero");
        return;
    }
    // The outside time has one sample per frame, so all four columns show it and the count is 1.
    const float outside = static_cast<float>(outsideFrame) / unit;
    std::fprintf(file, "%5.1f  %5.1f  %5.1f  %5.1f  %3d  ", outside, outside, outside, outside, 1);
    std::fprintf(file, "%s\n", "<OUTSIDE FRAME>");
    // Only top-level records start a tree. WriteBlock finds the rest through their parent
    // pointers, depth first, in the order the records were first begun.
    for (int i = 0; i < count; ++i)
    {
        if (blocks[i].parent == nullptr)
            WriteBlock(blocks[i], 1, unit);
    }
    std::fflush(file);
}

void PerformanceProfiler::WriteBlock(const CodeBlock& block, int depth, float unit)
{
    // A blank line comes before each top-level and second-level row; deeper rows follow with none.
    if (depth < 3)
        std::fprintf(file, "\n");
    // A record with no calls divides by 1 for its average.
    const float calls = block.calls > 0 ? static_cast<float>(block.calls) : 1.0f;
    std::fprintf(file, "%5.1f  %5.1f  %5.1f  %5.1f  %3u  ", (static_cast<float>(block.total) / calls) / unit,
                 static_cast<float>(block.minimum) / unit, static_cast<float>(block.maximum) / unit,
                 static_cast<float>(block.total) / unit, block.calls);
    // Depth 1 has no prefix, depth 2 one "- ", depth 3 two, and so on.
    for (int i = 1; i < depth; ++i)
        std::fprintf(file, "- ");
    std::fprintf(file, "%s\n", block.name);
    for (int i = 0; i < count; ++i)
    {
        if (blocks[i].parent == &block)
            WriteBlock(blocks[i], depth + 1, unit);
    }
}
} // namespace lumora
