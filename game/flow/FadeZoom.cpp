// The fading screens' zoom.
#include "game/flow/FadeZoom.h"

#include "engine/display/IView.h"
#include "game/flow/GameState_MenuBASE.h"

void FadeZoom::Begin(lumora::IView& view, float level)
{
    // A level of 100 or more means fully shown, so no transform is begun; the flag tells End
    // whether there is one to close.
    transformed = level < 100.0f;
    if (!transformed)
        return;
    const float zoom = GameState_MenuBASE::ZoomForLevel(level);
    view.BeginTransform(zoom, zoom, 0.0f);
}

void FadeZoom::End(lumora::IView& view)
{
    if (transformed)
        view.EndTransform();
    transformed = false;
}
