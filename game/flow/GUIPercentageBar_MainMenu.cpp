// The menus' slider skin.
#include "game/flow/GUIPercentageBar_MainMenu.h"

#include "game/flow/GameState_MenuBASE.h"

GUIPercentageBar_MainMenu::GUIPercentageBar_MainMenu()
{
    // The bar takes the menus' button colour and a near-white highlight, with a border and margin
    // of 4 each.
    colour = GameState_MenuBASE::buttonColour;
    highlightColour = lumora::Colour(255, 255, 255, 224);
    border = 4.0f;
    margin = 4.0f;
}

void GUIPercentageBar_MainMenu::Draw(lumora::IView& view, float absX, float absY, float alpha)
{
    // The highlight bar goes down first, so the engine bar is drawn over it.
    GameState_MenuBASE::DrawFocusHighlight(view, absX, absY, width, height, highlight, alpha);
    GUIPercentageBar::Draw(view, absX, absY, alpha);
}
