// Cost of the display's immediate-mode primitives and of the per-frame brightness pass.
#include "engine/display/DisplayManager.h"

#include "support/TestDisplay.h"

#include <SFML/OpenGL.hpp>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{
using lumora::Colour;
using lumora::DisplayManager;

// One window for the whole run; null when no display can be had.
DisplayManager* Display()
{
    static std::unique_ptr<DisplayManager> display = []
    {
        std::unique_ptr<DisplayManager> created;
        if (!lumora_test::EnsureDisplay())
            return created;
        created = std::make_unique<DisplayManager>();
        if (!created->Create("Display benchmark", 1200.0f, true, true))
            created.reset();
        return created;
    }();
    return display.get();
}

// glFinish makes each iteration pay for the rasterising, not just for queueing the calls.
void BM_DiscsPerFrame(benchmark::State& state)
{
    DisplayManager* display = Display();
    if (display == nullptr)
    {
        state.SkipWithError("no X display");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        display->Clear(Colour(0, 0, 0));
        for (int i = 0; i < count; ++i)
            display->DrawDiscAdditive(static_cast<float>(i % 40) * 50.0f, static_cast<float>(i / 40) * 50.0f,
                                      24.0f, Colour(80, 60, 20), Colour(0, 0, 0));
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DiscsPerFrame)->Arg(100)->Arg(1000);

void BM_RectanglesPerFrame(benchmark::State& state)
{
    DisplayManager* display = Display();
    if (display == nullptr)
    {
        state.SkipWithError("no X display");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        display->Clear(Colour(0, 0, 0));
        for (int i = 0; i < count; ++i)
            display->FillRectangle(static_cast<float>(i % 40) * 50.0f, static_cast<float>(i / 40) * 50.0f,
                                   40.0f, 40.0f, Colour(200, 200, 255, 128));
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RectanglesPerFrame)->Arg(100)->Arg(1000);

// The full-screen modulate pass every frame pays unless brightness is 50.
void BM_BrightnessPass(benchmark::State& state)
{
    DisplayManager* display = Display();
    if (display == nullptr)
    {
        state.SkipWithError("no X display");
        return;
    }
    display->SetBrightness(static_cast<float>(state.range(0)));
    for (auto _ : state)
    {
        display->ApplyBrightness();
        glFinish();
    }
}
BENCHMARK(BM_BrightnessPass)->Arg(50)->Arg(65);
} // namespace
