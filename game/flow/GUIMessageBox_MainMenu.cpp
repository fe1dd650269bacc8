// The menus' message box skin.
#include "game/flow/GUIMessageBox_MainMenu.h"

#include "engine/display/IView.h"
#include "engine/frame/IGUIHost.h"
#include "game/flow/GameState_MenuBASE.h"

#include <cstdint>

namespace
{
std::uint8_t Scaled(float full, float level)
{
    return static_cast<std::uint8_t>(full * level / 100.0f);
}
} // namespace

GUIMessageBox_MainMenu::GUIMessageBox_MainMenu()
{
    // The message label and both buttons use the menu font at 32, so the box matches the menus
    // around it.
    GetMessageLabel().fontId = FontMenu;
    GetMessageLabel().fontSize = 32.0f;
    GetMessageLabel().colour = lumora::Colour(224, 240, 255, 224);
    for (lumora::GUIButton* button : {&GetFirstButton(), &GetSecondButton()})
    {
        button->fontId = FontMenu;
        button->fontSize = 32.0f;
        button->colour = GameState_MenuBASE::buttonColour;
    }
}

void GUIMessageBox_MainMenu::DrawBackground(lumora::IView& view)
{
    // The owner is drawn underneath only while this box is current, and never when the owner is
    // the box itself.
    if (GetOwner() != nullptr && GetOwner() != this && IsCurrent())
        GetOwner()->Draw(&view);
    lumora::IGUIHost* host = GetHost();
    const float level = GetLevel();
    // The dimming follows the level: alpha 128 at level 100 and 64 at 50. Without a host the
    // screen size is unknown, so nothing is dimmed.
    if (host != nullptr)
        view.FillRectangle(0.0f, 0.0f, host->GetViewWidth(), host->GetViewHeight(),
                           lumora::Colour(0, 0, 0, Scaled(128.0f, level)));
}

void GUIMessageBox_MainMenu::DrawFade(lumora::IView& view)
{
    const float level = GetLevel();
    // This Begin is closed by the End in DrawForeground, so everything drawn between the two calls
    // shares the zoom.
    zoom.Begin(view, level);
    const lumora::Colour top(25, 40, 50, Scaled(240.0f, level));
    const lumora::Colour bottom(20, 30, 40, Scaled(224.0f, level));
    view.DrawGradientRectangle(GetOriginX(), GetOriginY(), GetWidth(), GetHeight(), top, top, bottom, bottom);
}

void GUIMessageBox_MainMenu::DrawForeground(lumora::IView& view)
{
    zoom.End(view);
}
