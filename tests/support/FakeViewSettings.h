// Screen size and brightness without a window: a 4:3 virtual screen 1600 x 1200 unless the test says
// otherwise.
#pragma once

#include "engine/display/IViewSettings.h"

#include <algorithm>

namespace lumora_test
{
class FakeViewSettings : public lumora::IViewSettings
{
public:
    float width = 1600.0f;
    float height = 1200.0f;
    float brightness = 50.0f;
    float defaultBrightness = 50.0f;

    float GetWidth() override { return width; }
    float GetHeight() override { return height; }
    // Clamped and truncated as the display stores it.
    void SetBrightness(float value) override
    {
        brightness = static_cast<float>(static_cast<int>(std::min(100.0f, std::max(0.0f, value))));
    }
    void ResetBrightness() override { brightness = defaultBrightness; }
    float GetBrightness() override { return brightness; }
};
} // namespace lumora_test
