// The menus' text box skin.
#include "game/flow/GUITextBox_MainMenu.h"

#include "game/flow/GameState_MenuBASE.h"

void GUITextBox_MainMenu::Draw(lumora::IView& view, float absX, float absY, float alpha)
{
    GameState_MenuBASE::DrawFocusHighlight(view, absX, absY, width, height, highlight, alpha);
    // The base draws at fontSize; it is grown only for this drawing.
    const float size = fontSize;
    fontSize = GameState_MenuBASE::GrownSize(size, highlight);
    GUITextBox::Draw(view, absX, absY, alpha);
    fontSize = size;
}
