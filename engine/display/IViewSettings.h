// Screen size in virtual units and the player's brightness setting.
#pragma once

namespace lumora
{
class IViewSettings
{
public:
    virtual ~IViewSettings() = default;
    virtual float GetWidth() = 0;
    virtual float GetHeight() = 0;
    // Clamped to 0..100 and stored, truncated, under "Brightness" in the current profile.
    virtual void SetBrightness(float brightness) = 0;
    virtual void ResetBrightness() = 0;
    virtual float GetBrightness() = 0;
};
} // namespace lumora
