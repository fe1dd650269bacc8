// The zoom a screen is drawn with while it fades in or out: begun in DrawFade, ended in DrawForeground.
#pragma once

namespace lumora
{
class IView;
}

class FadeZoom
{
public:
    // Zooms the view for a screen at level (0..100); nothing when it is fully shown.
    void Begin(lumora::IView& view, float level);
    // Ends the zoom Begin started, if any.
    void End(lumora::IView& view);

private:
    bool transformed = false;
};
