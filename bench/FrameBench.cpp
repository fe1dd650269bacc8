// Whole frames of the level's busiest stretches drawn through the real display at 1280 x 720: frames per
// second, processor time per frame (every thread of the process, the software renderer's too) and peak
// memory; and which drawing passes the frame's processor time goes to.
#include "engine/display/DisplayManager.h"
#include "engine/graphics/GLCheck.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/resources/FontResource.h"
#include "engine/resources/IResourceLoadEvent.h"
#include "engine/resources/SpriteResource.h"
#include "game/assets/GameResources.h"
#include "support/GeneratedSprites.h"
#include "support/HeadlessWorld.h"
#include "support/TestDisplay.h"

#include <SFML/OpenGL.hpp>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <stdlib.h>

namespace
{
using lumora::Colour;
using lumora::IRenderStyle;

// The stretch played: this many frames from the given second, on "Impossible", the busiest difficulty.
constexpr int kFrames = 600;
constexpr std::int32_t kDifficulty = 3;
constexpr double kScreenPixels = 1280.0 * 720.0;

double Seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Resident memory now, in megabytes: what the process holds at one moment, beside the peak.
double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The allocator's view of the heap: what is handed out, and what it holds free (still resident, ready for
// the next allocation, but no longer any object's).
struct HeapMegabytes
{
    double inUse = 0.0;
    double heldFree = 0.0;
};

HeapMegabytes Heap()
{
    const struct mallinfo2 info = mallinfo2();
    HeapMegabytes heap;
    heap.inUse = static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    heap.heldFree = static_cast<double>(info.fordblks) / (1024.0 * 1024.0);
    return heap;
}

// The window, every sprite set and font of the game loaded with textures, and the level drawing into it.
struct FrameRig
{
    lumora::DisplayManager display;
    std::unique_ptr<lumora_test::HeadlessWorld> level;
    double windowMegabytes = 0.0; // resident once the window is open
    double loadedMegabytes = 0.0; // resident once every sprite set and font is loaded
    double loadingPeakMegabytes = 0.0;
    HeapMegabytes loadedHeap; // the heap once everything is loaded
};

FrameRig* Rig(std::string& why)
{
    static std::string failure;
    static std::unique_ptr<FrameRig> rig = []
    {
        // The test helper keeps the software renderer on one thread unless told otherwise; the game runs it
        // with its default of one thread per processor, and so does this benchmark.
        setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);
        auto created = std::make_unique<FrameRig>();
        if (!lumora_test::EnsureDisplay())
        {
            failure = "no X display";
            return std::unique_ptr<FrameRig>();
        }
        if (!created->display.Create("Frame benchmark", 1200.0f, true, true))
        {
            failure = "no 1280 x 720 window";
            return std::unique_ptr<FrameRig>();
        }
        created->display.UnlockFrameRate();
        created->windowMegabytes = ResidentMegabytes();
        if (!lumora_test::LoadGeneratedSprites(created->display.GetSprites()))
        {
            failure = "no generated sprite sets (build with QUORVANE_ASSETS=ON)";
            return std::unique_ptr<FrameRig>();
        }
        const std::filesystem::path fonts =
            std::filesystem::path(lumora_test::GeneratedSpriteFolder()).parent_path().parent_path() / "fonts";
        lumora::FontResource& registry = created->display.GetFonts();
        registry.SetFolder(fonts.string() + "/");
        registry.AllocateIdentifiers(FontCount);
        lumora::SilentResourceLoadEvent listener;
        for (unsigned int id = 1; id < FontCount; ++id)
            registry.Load(listener, id, GameResources::fontNames[id]);
        created->loadedMegabytes = ResidentMegabytes();
        created->loadingPeakMegabytes = PeakMegabytes();
        created->loadedHeap = Heap();
        created->level = std::make_unique<lumora_test::HeadlessWorld>(&created->display.GetSprites());
        created->level->services.UseViewSettings(&created->display);
        return created;
    }();
    why = failure;
    return rig.get();
}

// Plays up to the stretch without drawing (the update alone is cheap), so every run draws the same frames.
void PlayTo(lumora_test::HeadlessWorld& level, float from)
{
    level.StartWithPilot(kDifficulty);
    while (level.Seconds() < from)
        level.Step();
}

// Whole frames as the game draws them: update, the world's drawing with its HUD, brightness, present.
void BM_FrameAt720(benchmark::State& state)
{
    std::string why;
    FrameRig* rig = Rig(why);
    if (rig == nullptr)
    {
        state.SkipWithError(why.c_str());
        return;
    }
    PlayTo(*rig->level, static_cast<float>(state.range(0)));
    double wall = 0.0;
    double processor = 0.0;
    const std::uint64_t callsBefore = lumora::SpriteBatch::Get().GetDrawCalls();
    for (auto _ : state)
    {
        const double wallBefore = Seconds(CLOCK_MONOTONIC);
        const double processorBefore = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        for (int frame = 0; frame < kFrames; ++frame)
        {
            rig->level->Step();
            rig->level->world->Draw(rig->display);
            rig->level->world->DrawHud(rig->display, 0);
            rig->display.UpdateDisplay();
        }
        glFinish();
        wall += Seconds(CLOCK_MONOTONIC) - wallBefore;
        processor += Seconds(CLOCK_PROCESS_CPUTIME_ID) - processorBefore;
    }
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    state.counters["frames_per_s"] = frames / wall;
    // Drawing calls the sprites took: one per run of one texture and blending.
    state.counters["sprite_calls_per_frame"] =
        static_cast<double>(lumora::SpriteBatch::Get().GetDrawCalls() - callsBefore) / frames;
    state.counters["cpu_ms_per_frame"] = processor * 1e3 / frames;
    state.counters["cpu_ns_per_pixel"] = processor * 1e9 / frames / kScreenPixels;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["window_MB"] = rig->windowMegabytes;
    state.counters["loaded_MB"] = rig->loadedMegabytes;
    state.counters["loading_peak_MB"] = rig->loadingPeakMegabytes;
    state.counters["loaded_heap_MB"] = rig->loadedHeap.inUse;
    state.counters["loaded_heap_free_MB"] = rig->loadedHeap.heldFree;
    const HeapMegabytes inPlay = Heap();
    state.counters["in_play_heap_MB"] = inPlay.inUse;
    state.counters["in_play_heap_free_MB"] = inPlay.heldFree;
    state.counters["in_play_MB"] = ResidentMegabytes();
    state.counters["texture_MB"] = static_cast<double>(lumora::GetTextureMemory()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FrameAt720)
    ->ArgName("from_s")
    ->Arg(215)
    ->Arg(272)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Forwards every drawing call to the display and charges the processor time the renderer spends on it to
// the pass it belongs to: the background, the starfield, the nebulae, each sprite set, the lights (the
// additive and modulated shapes) and the text. The renderer works on queued calls in its own threads, so
// the queue is drained whenever the pass changes; that costs a little, and is why these figures come from
// their own benchmark.
class PassTimingView : public lumora::IView
{
public:
    explicit PassTimingView(lumora::DisplayManager& display) : display(display) {}

    void Begin() { Switch("(other)"); }
    void End() { Switch(nullptr); }
    const std::map<std::string, double>& Costs() const { return costs; }
    std::uint64_t Sprites() const { return sprites; }

    void SetMouseCursor(int spriteSet, int frame, Colour colour) override
    {
        display.SetMouseCursor(spriteSet, frame, colour);
    }
    void Clear(Colour colour) override
    {
        Switch("background");
        display.Clear(colour);
    }
    void DrawGradientRectangle(float x, float y, float w, float h, Colour c1, Colour c2, Colour c3,
                               Colour c4) override
    {
        Switch("background");
        display.DrawGradientRectangle(x, y, w, h, c1, c2, c3, c4);
    }
    void FillRectangle(float x, float y, float w, float h, Colour colour) override
    {
        Switch("rectangles");
        display.FillRectangle(x, y, w, h, colour);
    }
    void DrawGradientRectangleAdditive(float x, float y, float w, float h, Colour c1, Colour c2, Colour c3,
                                       Colour c4) override
    {
        Switch("lights");
        display.DrawGradientRectangleAdditive(x, y, w, h, c1, c2, c3, c4);
    }
    void FillRectangleAdditive(float x, float y, float w, float h, Colour colour) override
    {
        Switch("lights");
        display.FillRectangleAdditive(x, y, w, h, colour);
    }
    void ModulateRectangle(float x, float y, float w, float h, Colour colour, float factor) override
    {
        Switch("lights");
        display.ModulateRectangle(x, y, w, h, colour, factor);
    }
    void DrawDisc(float x, float y, float radius, Colour centreColour, Colour edgeColour) override
    {
        Switch("lights");
        display.DrawDisc(x, y, radius, centreColour, edgeColour);
    }
    void DrawDiscAdditive(float x, float y, float radius, Colour centreColour, Colour edgeColour) override
    {
        Switch("lights");
        display.DrawDiscAdditive(x, y, radius, centreColour, edgeColour);
    }
    void DrawDiscModulate(float x, float y, float radius, Colour centreColour, float centreFactor,
                          Colour edgeColour, float edgeFactor) override
    {
        Switch("lights");
        display.DrawDiscModulate(x, y, radius, centreColour, centreFactor, edgeColour, edgeFactor);
    }
    void DrawSprite(int spriteSet, int frame, float x, float y, const IRenderStyle& style) override
    {
        Switch(SetName(spriteSet));
        ++sprites;
        display.DrawSprite(spriteSet, frame, x, y, style);
    }
    void DrawSprite(int spriteSet, int frame, float x, float y) override
    {
        Switch(SetName(spriteSet));
        ++sprites;
        display.DrawSprite(spriteSet, frame, x, y);
    }
    void DrawSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale,
                           const IRenderStyle& style) override
    {
        Switch(SetName(spriteSet));
        ++sprites;
        display.DrawSpriteRotated(spriteSet, frame, x, y, angle, scale, style);
    }
    void DrawSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale) override
    {
        Switch(SetName(spriteSet));
        ++sprites;
        display.DrawSpriteRotated(spriteSet, frame, x, y, angle, scale);
    }
    void DrawString(int fontId, float size, float x, float y, float w, float h, int stringId, int alignment,
                    Colour colour) override
    {
        Switch("text");
        display.DrawString(fontId, size, x, y, w, h, stringId, alignment, colour);
    }
    void DrawText(int fontId, float size, float x, float y, float w, float h, const std::string& text,
                  int alignment, Colour colour) override
    {
        Switch("text");
        display.DrawText(fontId, size, x, y, w, h, text, alignment, colour);
    }
    void DrawTextWithCaret(int fontId, float size, float x, float y, float w, float h,
                           const std::string& text, int alignment, Colour colour) override
    {
        Switch("text");
        display.DrawTextWithCaret(fontId, size, x, y, w, h, text, alignment, colour);
    }
    void BeginTransform(float scaleX, float scaleY, float angle) override
    {
        display.BeginTransform(scaleX, scaleY, angle);
    }
    void EndTransform() override { display.EndTransform(); }

private:
    static const char* SetName(int spriteSet)
    {
        if (spriteSet < 0 || spriteSet >= SpriteSetCount)
            return "(unknown sprite set)";
        return GameResources::spriteSets[spriteSet].name;
    }

    // Drains the renderer's queue and charges what it took since the last change to the pass that ends.
    void Switch(const char* pass)
    {
        if (pass != nullptr && current != nullptr && std::string(pass) == current)
            return;
        // The pass that ends may still have sprites queued in the batch.
        display.FlushSprites();
        glFinish();
        const double now = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        if (current != nullptr)
            costs[current] += now - since;
        current = pass;
        since = now;
    }

    lumora::DisplayManager& display;
    std::map<std::string, double> costs;
    const char* current = nullptr;
    double since = 0.0;
    std::uint64_t sprites = 0;
};

// Each pass's processor time per frame in milliseconds (a counter per pass), in the same stretches.
void BM_FramePassesAt720(benchmark::State& state)
{
    std::string why;
    FrameRig* rig = Rig(why);
    if (rig == nullptr)
    {
        state.SkipWithError(why.c_str());
        return;
    }
    PlayTo(*rig->level, static_cast<float>(state.range(0)));
    PassTimingView view(rig->display);
    std::map<std::string, double> presenting;
    for (auto _ : state)
    {
        for (int frame = 0; frame < kFrames; ++frame)
        {
            rig->level->Step();
            view.Begin();
            rig->level->world->Draw(view);
            rig->level->world->DrawHud(view, 0);
            view.End();
            const double before = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            rig->display.ApplyBrightness();
            glFinish();
            const double between = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            presenting["brightness"] += between - before;
            // UpdateDisplay applies the brightness again; what it adds beyond that is the buffer swap.
            rig->display.UpdateDisplay();
            glFinish();
            presenting["brightness and present"] += Seconds(CLOCK_PROCESS_CPUTIME_ID) - between;
        }
    }
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    for (const auto& cost : view.Costs())
        state.counters[cost.first + "_ms"] = cost.second * 1e3 / frames;
    for (const auto& cost : presenting)
        state.counters[cost.first + "_ms"] = cost.second * 1e3 / frames;
    state.counters["sprites_per_frame"] = static_cast<double>(view.Sprites()) / frames;
}
BENCHMARK(BM_FramePassesAt720)
    ->ArgName("from_s")
    ->Arg(215)
    ->Arg(272)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
} // namespace
