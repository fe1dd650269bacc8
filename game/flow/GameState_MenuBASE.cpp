// The shared base of every menu.
#include "game/flow/GameState_MenuBASE.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/gui/GUIControl.h"
#include "engine/gui/GUIMessageBox.h"
#include "engine/frame/IGUIHost.h"
#include "engine/resources/ISpriteResource.h"
#include "game/assets/GameResources.h"
#include "game/flow/GUITextBox_MainMenu.h"
#include "game/flow/GameStates.h"
#include "game/flow/Hiscore.h"
#include "game/level/World.h"

#include <algorithm>
#include <cmath>

using lumora::Colour;

// Shared menu colours. Their alpha values are scaled when controls fade.
const Colour GameState_MenuBASE::titleColour(192, 232, 240, 112);
const Colour GameState_MenuBASE::buttonColour(192, 224, 255, 160);
const Colour GameState_MenuBASE::linkColour(224, 224, 224, 128);
const Colour GameState_MenuBASE::pilotColour(224, 255, 255, 160);

namespace
{
// The darkening overlay's three colours: the top-left corner, the top-right and bottom-left corners, and
// the bottom-right corner.
const Colour darkeningA(60, 100, 120, 224);
// The darkening colours' alphas run from 224 down to 80 across the screen, and DrawDarkening
// scales all of them together.
const Colour darkeningB(30, 50, 60, 192);
const Colour darkeningC(15, 20, 30, 80);

// The factor is clamped to 0–1 first. For example, alpha 224 at factor 0.5 becomes 112.
Colour ScaleAlpha(Colour colour, float factor)
{
    factor = std::clamp(factor, 0.0f, 1.0f);
    colour.a = static_cast<std::uint8_t>(std::lround(colour.a * factor));
    return colour;
}
} // namespace

GameState_MenuBASE::GameState_MenuBASE(lumora::IGameServices& services_, lumora::IGUIHost& host_,
                                       World& world_, GameStates& states_)
    : lumora::GUIForm(&host_), services(services_), host(host_), world(world_), states(states_)
{
    SetSize(formWidth, formHeight);
    SetAlignment(CentreHorizontally | CentreVertically);
}

// Any state derived from this base counts as a menu; other forms, such as the game-over screen, do
// not.
bool GameState_MenuBASE::IsMenu(lumora::GameState* state)
{
    return dynamic_cast<GameState_MenuBASE*>(state) != nullptr;
}

// While this menu is current, the other state is the one it is fading from; otherwise it is the
// current state this menu is fading out to.
lumora::GameState* GameState_MenuBASE::GetOtherState()
{
    if (host.GetCurrentState() == this)
        return host.GetPreviousState();
    return host.GetCurrentState();
}

// Up to 10% larger at full focus: size 32 at focus 100 gives 35.2, and at focus 50 gives 33.6.
float GameState_MenuBASE::GrownSize(float size, float focus)
{
    return size * (1.0f + std::clamp(focus, 0.0f, 100.0f) * 0.1f / 100.0f);
}

// Level 0 gives 2.5 and level 100 gives 1.0, so a menu zooms in from 2.5× to normal size as it
// fades in; level 50 gives 1.75.
float GameState_MenuBASE::ZoomForLevel(float level)
{
    return (1.0f - std::clamp(level, 0.0f, 100.0f) / 100.0f) * 1.5f + 1.0f;
}

void GameState_MenuBASE::DrawFocusHighlight(lumora::IView& view, float x, float y, float width, float height,
                                            float focus, float level)
{
    // Focus and level multiply: focus 100 at level 50 gives a strength of 0.5, and a middle alpha
    // of 48.
    const float strength =
        std::clamp(focus, 0.0f, 100.0f) / 100.0f * std::clamp(level, 0.0f, 100.0f) / 100.0f;
    if (strength <= 0.0f)
        return;
    // Clear at both ends, brightest in the middle.
    const Colour edge(64, 128, 192, 0);
    const Colour middle(64, 128, 192, static_cast<std::uint8_t>(std::lround(96.0f * strength)));
    const float half = width / 2.0f;
    // Two gradients meet at the midpoint. The right one takes width - half, so together they cover
    // the full width.
    view.DrawGradientRectangle(x, y, half, height, edge, middle, middle, edge);
    view.DrawGradientRectangle(x + half, y, width - half, height, middle, edge, edge, middle);
}

void GameState_MenuBASE::DrawDarkening(lumora::IView& view, float alphaScale)
{
    // The top-right and bottom-left corners share darkeningB, so the shade runs diagonally.
    view.DrawGradientRectangle(0.0f, 0.0f, host.GetViewWidth(), host.GetViewHeight(),
                               ScaleAlpha(darkeningA, alphaScale), ScaleAlpha(darkeningB, alphaScale),
                               ScaleAlpha(darkeningC, alphaScale), ScaleAlpha(darkeningB, alphaScale));
}

void GameState_MenuBASE::OnUpdateBegin()
{
    // The world is updated here only while IsActive is false.
    if (!world.IsActive())
        world.Update();
}

void GameState_MenuBASE::DrawClear(lumora::IView& view)
{
    const float level = GetLevel();
    view.Clear(Colour(0, 0, 0, 255));
    world.Draw(view);
    world.DrawHud(view, ReadHiscore(services.GetGameConfig()));
    // As a game starts or resumes, the overlay fades out with the menu.
    DrawDarkening(view, host.GetCurrentState() == states.InGame ? level / 100.0f : 1.0f);
    if (host.IsStartupFade())
    {
        // The startup fade lays black over everything: level 0 gives alpha 255, and level 100
        // gives 0.
        const auto alpha = static_cast<std::uint8_t>(std::lround((100.0f - level) * 255.0f / 100.0f));
        view.FillRectangle(0.0f, 0.0f, host.GetViewWidth(), host.GetViewHeight(), Colour(0, 0, 0, alpha));
    }
    view.SetMouseCursor(SpriteMouse, 0, Colour(255, 255, 255, 192));
}

void GameState_MenuBASE::DrawFade(lumora::IView& view)
{
    const float level = GetLevel();
    lumora::GameState* other = GetOtherState();
    // Fading to or from a non-menu screen darkens in step with the level; between menus, the
    // overlay from DrawClear is enough.
    if (level < 100.0f && other != nullptr && other != this && !IsMenu(other))
        DrawDarkening(view, level / 100.0f);
    // Begins the zoom that DrawForeground ends; the controls are drawn between the two calls.
    zoom.Begin(view, level);
}

void GameState_MenuBASE::DrawForeground(lumora::IView& view)
{
    zoom.End(view);

    lumora::GameState* other = GetOtherState();
    // Between two menus the logo stays put, and under a menu's own message box too; otherwise it fades
    // with the menu.
    const bool staysPut = other != nullptr && (IsMenu(other) || dynamic_cast<lumora::GUIMessageBox*>(other));
    // Otherwise the logo fades with the menu: level 50 gives half alpha.
    const float alpha = staysPut ? 1.0f : GetLevel() / 100.0f;
    lumora::ISpriteResource* sprites = services.GetSpriteResource();
    // With no sprite resource the height is 0, so both logo draws land at y 0.
    const float logoHeight =
        sprites != nullptr ? static_cast<float>(sprites->GetSpriteHeight(SpriteGameLogo, 0)) : 0.0f;
    const float x = host.GetViewWidth() / 2.0f;
    // The shadow is drawn first, lower on the screen (1.89 against 1.62 logo heights) and at a
    // quarter of the logo's alpha, and the logo is drawn over it.
    view.DrawSpriteRotated(SpriteGameLogo, 0, x, 1.89f * logoHeight, 0.0f, 1.62f,
                           lumora::RenderStyleShadow(alpha * 0.25f));
    view.DrawSpriteRotated(SpriteGameLogo, 0, x, 1.62f * logoHeight, 0.0f, 1.8f,
                           lumora::RenderStyleTransparent(alpha));
}

void GameState_MenuBASE::SetUpLabel(lumora::GUILabel& label, float y, float size, StringId stringId,
                                    Colour colour, FontId font, float height)
{
    label.x = controlX;
    label.y = y;
    label.width = controlWidth;
    // A positive height is used as given. Otherwise it is 1.75 × the font size but at least 32:
    // size 24 gives 42, and size 16 gives 32.
    label.height = height > 0.0f ? height : std::max(32.0f, size * 1.75f);
    label.fontId = font;
    label.fontSize = size;
    label.alignment = 5;
    // StringNone becomes NoString, so the label shows its own text field; Refresh in the
    // high-score screen fills the text this way.
    label.stringId =
        stringId != StringNone ? static_cast<std::uint32_t>(stringId) : lumora::GUILabel::NoString;
    label.colour = colour;
    Add(&label);
}

void GameState_MenuBASE::SetUpButton(GUIButton_MainMenu& button, float y, float size, StringId stringId,
                                     Colour colour, FontId font, float height)
{
    SetUpLabel(button, y, size, stringId, colour, font, height);
    // The button's sound player may be null when the services have none.
    button.sound = services.GetSoundPlayer();
}

void GameState_MenuBASE::SetUpTextBox(GUITextBox_MainMenu& box, float y)
{
    box.x = controlX;
    box.y = y;
    box.width = controlWidth;
    box.height = 32.0f;
    box.fontId = FontDefault;
    box.fontSize = 28.0f;
    box.colour = buttonColour;
    Add(&box);
}

void GameState_MenuBASE::FocusQuietly(lumora::GUIControl* control)
{
    // Only focused and textInput change here. A control that is not a text input leaves the
    // earlier textInput in place.
    focused = control;
    if (control != nullptr && control->IsTextInput())
        textInput = control;
}

std::string GameState_MenuBASE::Text(StringId stringId)
{
    return host.GetString(stringId);
}

void GameState_MenuBASE::ShowMessage(StringId stringId)
{
    // Question 0 means no question is pending, so a plain message cancels any earlier question.
    pendingQuestion = 0;
    const std::string text = Text(stringId);
    services.GetEventLog() << "Message: " << text << "\n";
    messageBox.Show(this, text, messageFadeSeconds, false);
}

void GameState_MenuBASE::Ask(StringId stringId, int question, bool startOnNo)
{
    pendingQuestion = question;
    const std::string text = Text(stringId);
    services.GetEventLog() << "Question: " << text << "\n";
    // The question number stays pending until OnAnswerSecond or the next message clears it.
    messageBox.Show(this, text, messageFadeSeconds, true, startOnNo);
}

void GameState_MenuBASE::OnAnswerSecond(lumora::GUIMessageBox*)
{
    pendingQuestion = 0;
}

void GameState_MenuBASE::GoTo(lumora::GameState* next, float fadeSeconds, float overlap)
{
    // A null target is ignored, so the screen stays as it is.
    if (next != nullptr)
        host.ChangeState(next, fadeSeconds, overlap, false);
}
