// The menus' button skin.
#include "game/flow/GUIButton_MainMenu.h"

#include "engine/display/IView.h"
#include "game/flow/GameState_MenuBASE.h"

void GUIButton_MainMenu::Draw(lumora::IView& view, float absX, float absY, float alpha)
{
    // The highlight is drawn first so the text lands on top; the font grows with highlight, and
    // the text colour's alpha is scaled by the control's alpha.
    GameState_MenuBASE::DrawFocusHighlight(view, absX, absY, width, height, highlight, alpha);
    view.DrawText(static_cast<int>(fontId), GameState_MenuBASE::GrownSize(fontSize, highlight), absX, absY,
                  width, height, GetDisplayText(), static_cast<int>(alignment),
                  ApplyAlpha(GetTextColour(), alpha));
}
