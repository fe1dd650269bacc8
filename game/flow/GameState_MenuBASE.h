// The shared base of every menu: the world behind it, the darkening overlay, the start-up fade from black,
// the zoom and cross-fade between screens, the title logo and the menus' message box.
#pragma once

#include "engine/graphics/Colour.h"
#include "engine/gui/GUIForm.h"
#include "engine/gui/GUILabel.h"
#include "game/assets/GameResources.h"
#include "game/flow/FadeZoom.h"
#include "game/flow/GUIButton_MainMenu.h"
#include "game/flow/GUIMessageBox_MainMenu.h"

#include <string>

namespace lumora
{
class IGameServices;
class IGUIHost;
class IView;
} // namespace lumora
class GameStates;
class GUITextBox_MainMenu;
class World;

class GameState_MenuBASE : public lumora::GUIForm
{
public:
    // Every menu form is this size, its controls this wide at this x unless stated.
    static constexpr float formWidth = 816.0f;
    static constexpr float formHeight = 640.0f;
    static constexpr float controlX = 24.0f;
    static constexpr float controlWidth = 768.0f;
    // Menu changes: fade seconds and overlap.
    static constexpr float menuFadeSeconds = 0.8f;
    static constexpr float menuOverlap = 55.0f;
    static constexpr float messageFadeSeconds = 0.4f;

    static const lumora::Colour titleColour;
    static const lumora::Colour buttonColour;
    static const lumora::Colour linkColour;
    static const lumora::Colour pilotColour;

    GameState_MenuBASE(lumora::IGameServices& services, lumora::IGUIHost& host, World& world,
                       GameStates& states);

    // The world keeps moving behind the menus unless a game is paused beneath them.
    void OnUpdateBegin() override;
    // The world, the darkening overlay, the start-up fade and the pointer.
    void DrawClear(lumora::IView& view) override;
    // While fading: the overlay over a screen that is not a menu, then the zoom.
    void DrawFade(lumora::IView& view) override;
    // Ends the zoom and draws the title logo.
    void DrawForeground(lumora::IView& view) override;

    // Draws the three-colour gradient that darkens the world; alphas multiplied by alphaScale.
    void DrawDarkening(lumora::IView& view, float alphaScale);
    // The bar behind a focused control: its alpha follows the control's focus and the form's level (0..100).
    static void DrawFocusHighlight(lumora::IView& view, float x, float y, float width, float height,
                                   float focus, float level);
    // Text size grown by up to 10 % with the focus (0..100).
    static float GrownSize(float size, float focus);
    // The zoom of a screen at this level (0..100): 2.5 at the start of a fade in, 1 when fully shown.
    static float ZoomForLevel(float level);

    // True for the game's menus (not the game, the game-over screen or a dialog).
    static bool IsMenu(lumora::GameState* state);

    // The message box owned by this menu, for tests.
    GUIMessageBox_MainMenu& GetMessageBox() { return messageBox; }
    // What the last question asked was (0 when none is open).
    int GetPendingQuestion() const { return pendingQuestion; }

protected:
    // The other screen of the transition this menu is in: what it replaces when current, else what
    // replaces it.
    lumora::GameState* GetOtherState();

    // Control set-up shared by the menus: the menu font and centred unless stated.
    void SetUpLabel(lumora::GUILabel& label, float y, float size, StringId stringId, lumora::Colour colour,
                    FontId font = FontMenu, float height = 0.0f);
    void SetUpButton(GUIButton_MainMenu& button, float y, float size, StringId stringId,
                     lumora::Colour colour = buttonColour, FontId font = FontMenu, float height = 0.0f);
    // A one-line text box across the form in the default font; its allowed characters and length are the
    // caller's.
    void SetUpTextBox(GUITextBox_MainMenu& box, float y);
    // Makes control the focus without the focus sound, as a menu is shown.
    void FocusQuietly(lumora::GUIControl* control);

    // A message with OK; the text from the string table. Written to the event log as well.
    void ShowMessage(StringId stringId);
    // A Yes/No question; OnAnswerFirst sees question in GetPendingQuestion() when Yes is chosen. A question
    // whose Yes destroys something starts on No, so a hurried second Return cannot answer it.
    void Ask(StringId stringId, int question, bool startOnNo = false);
    void OnAnswerSecond(lumora::GUIMessageBox* box) override;

    // A menu change: fade 0.8 s and overlap 55 unless stated.
    void GoTo(lumora::GameState* next, float fadeSeconds = menuFadeSeconds, float overlap = menuOverlap);
    std::string Text(StringId stringId);

    lumora::IGameServices& services;
    lumora::IGUIHost& host;
    World& world;
    GameStates& states;
    GUIMessageBox_MainMenu messageBox;
    int pendingQuestion = 0;

private:
    FadeZoom zoom;
};
