// The whole level simulated headless on each difficulty with the generated art's sprite metrics, and the
// world's update in the level's busiest stretch.
#include "game/flow/ReplayPlayer.h"
#include "support/HeadlessWorld.h"
#include "support/RecordingWorld.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// This thread's processor time in microseconds: a frame's cost without the time other processes took.
double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Reports the worst single frame's update (processor time, microseconds) as worst_frame_us, and the 99.9th
// percentile as p999_frame_us.
void BM_WholeLevel(benchmark::State& state)
{
    const auto level = static_cast<std::int32_t>(state.range(0));
    auto game = std::make_unique<lumora_test::HeadlessWorld>(lumora_test::GeneratedArt());
    double worstMicroseconds = 0.0;
    std::vector<double> frameMicroseconds;
    frameMicroseconds.reserve(lumora_test::levelFrames);
    for (auto _ : state)
    {
        game->StartWithPilot(level);
        while (game->frame < lumora_test::levelFrames)
        {
            const double before = ThreadMicroseconds();
            game->Step();
            const double spent = ThreadMicroseconds() - before;
            worstMicroseconds = std::max(worstMicroseconds, spent);
            frameMicroseconds.push_back(spent);
        }
    }
    state.counters["worst_frame_us"] = worstMicroseconds;
    // On a busy shared machine a few frames are stretched by things outside the game; the 99.9th percentile
    // shows what the level itself costs at its busiest.
    std::sort(frameMicroseconds.begin(), frameMicroseconds.end());
    state.counters["p999_frame_us"] = frameMicroseconds[frameMicroseconds.size() * 999 / 1000];
    state.counters["frames"] = lumora_test::levelFrames;
}
BENCHMARK(BM_WholeLevel)
    ->ArgName("difficulty")
    ->DenseRange(-2, 3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// The whole level played back from a replay recorded with the test pilot beside BM_WholeLevel's: what the
// replay adds to a frame (giving the world its recorded controls and clock, the checkpoint digests).
void BM_ReplayWholeLevel(benchmark::State& state)
{
    const auto level = static_cast<std::int32_t>(state.range(0));
    Replay replay;
    {
        lumora_test::RecordingWorld game{lumora_test::GeneratedArt()};
        game.evenClock = true;
        game.Start(level, false, true);
        game.PlayToTheEnd(2 * lumora_test::levelFrames);
        replay = game.Finish();
    }
    state.counters["replay_bytes"] = static_cast<double>(replay.Encode().size());
    state.counters["frames"] = static_cast<double>(replay.frames.size());
    lumora_test::FakeGameServices services;
    services.UseSpriteResource(lumora_test::GeneratedArt());
    bool matched = true;
    for (auto _ : state)
    {
        ReplayPlayer player(services, replay, false);
        player.SetFrameHook(lumora_test::RecordingWorld::PilotHook());
        player.Start();
        while (player.Step())
        {
        }
        matched = matched && player.Matches();
    }
    if (!matched)
        state.SkipWithError("the playback diverged");
}
BENCHMARK(BM_ReplayWholeLevel)
    ->ArgName("difficulty")
    ->DenseRange(-2, 3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);

// The busiest stretch of the level: the rock fields with the turrets descending (203.5 s to 245.5 s), or the
// Dreadnought's firing attacks among rocks (272 s to 307.5 s); the benchmark times one world update there.
void BM_WorldUpdateHeaviest(benchmark::State& state)
{
    const float from = static_cast<float>(state.range(0));
    auto game = std::make_unique<lumora_test::HeadlessWorld>(lumora_test::GeneratedArt());
    game->StartWithPilot(3);
    while (game->Seconds() < from)
        game->Step();
    const int restart = game->frame;
    for (auto _ : state)
    {
        game->Step();
        // Keeps the stretch busy: the clock is wound back rather than running on into quieter parts.
        if (game->Seconds() >= from + 30.0f)
        {
            state.PauseTiming();
            game->StartWithPilot(3);
            while (game->frame < restart)
                game->Step();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_WorldUpdateHeaviest)->ArgName("from_s")->Arg(215)->Arg(272)->Unit(benchmark::kMicrosecond);
} // namespace
