// The menus' message box: drawn over its owner, zooming in like the menus, on a dark gradient panel.
#pragma once

#include "engine/gui/GUIMessageBox.h"
#include "game/flow/FadeZoom.h"

class GUIMessageBox_MainMenu : public lumora::GUIMessageBox
{
public:
    GUIMessageBox_MainMenu();

    // The owner beneath (while this box is current) and the screen darkened by the box's level.
    void DrawBackground(lumora::IView& view) override;
    // The zoom while fading, then the panel.
    void DrawFade(lumora::IView& view) override;
    void DrawForeground(lumora::IView& view) override;

private:
    FadeZoom zoom;
};
