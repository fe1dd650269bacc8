// Cost of profiler code blocks, disabled and enabled, and of one profiled frame with its report.
#include "engine/system/PerformanceProfiler.h"

#include "engine/system/EventLogger.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using lumora::PerformanceProfiler;

std::string scratchFolder;

void RemoveScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

// The profile and event log go to a throw-away data folder, never the user's own.
void EnableInScratchFolder()
{
    if (scratchFolder.empty())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
        {
            scratchFolder = pattern;
            std::atexit(RemoveScratchFolder);
        }
    }
    setenv("XDG_DATA_HOME", scratchFolder.c_str(), 1);
    lumora::EventLogger::Get().Open("BenchCompany", "BenchKey", false);
    PerformanceProfiler::Get().Enable("BenchCompany", "BenchKey");
}

// The pool names the world times each frame, so lookups scan a realistically filled table.
const std::vector<std::string>& PassNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> list;
        for (int i = 0; i < 24; ++i)
            list.push_back("World pass " + std::to_string(i));
        return list;
    }();
    return names;
}

void BM_CodeBlockDisabled(benchmark::State& state)
{
    PerformanceProfiler::Get().Disable();
    for (auto _ : state)
    {
        lumora::CodeBlockTimer timer("World::Update");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CodeBlockDisabled);

void BM_CodeBlockEnabled(benchmark::State& state)
{
    EnableInScratchFolder();
    PerformanceProfiler& profiler = PerformanceProfiler::Get();
    profiler.BeginCodeBlock("World::Update");
    for (const std::string& name : PassNames())
    {
        profiler.BeginCodeBlock(name.c_str());
        profiler.EndCodeBlock(name.c_str());
    }
    const char* last = PassNames().back().c_str();
    for (auto _ : state)
    {
        profiler.BeginCodeBlock(last);
        profiler.EndCodeBlock(last);
    }
    profiler.EndCodeBlock("World::Update");
    if (!profiler.IsEnabled())
        state.SkipWithError("the profiler disabled itself");
    profiler.Disable();
}
BENCHMARK(BM_CodeBlockEnabled);

// A frame with every pass nested under the update, then the report written to the file.
void BM_ProfiledFrameWithReport(benchmark::State& state)
{
    EnableInScratchFolder();
    PerformanceProfiler& profiler = PerformanceProfiler::Get();
    for (auto _ : state)
    {
        profiler.BeginFrame();
        profiler.BeginCodeBlock("GameEngine::ProcessFrame");
        profiler.BeginCodeBlock("World::Update");
        for (const std::string& name : PassNames())
        {
            profiler.BeginCodeBlock(name.c_str());
            profiler.EndCodeBlock(name.c_str());
        }
        profiler.EndCodeBlock("World::Update");
        profiler.EndCodeBlock("GameEngine::ProcessFrame");
        profiler.EndFrame();
    }
    if (!profiler.IsEnabled())
        state.SkipWithError("the profiler disabled itself");
    profiler.Disable();
}
BENCHMARK(BM_ProfiledFrameWithReport);
} // namespace
