// A menu screen: a game state that lays out its controls, moves a keyboard/joystick focus between them,
// tracks the mouse, animates the focus highlight and fades with the state manager's transition.
#pragma once

#include "engine/frame/GameState.h"

#include <cstdint>
#include <vector>

namespace lumora
{
class GUIControl;
class GUIMessageBox;
class IGUIHost;
class IView;

class GUIForm : public GameState
{
public:
    // Form alignment flags.
    static constexpr std::uint32_t CentreVertically = 1;
    static constexpr std::uint32_t AlignBottom = 2;
    static constexpr std::uint32_t CentreHorizontally = 4;
    static constexpr std::uint32_t AlignRight = 8;

    // host is the form's way to the engine (the state manager, the screen, held controls, texts); the
    // game passes the engine's, a test a fake one. Without one (null), the form acts as the only, fully
    // shown state with nothing held.
    explicit GUIForm(IGUIHost* formHost = nullptr) : host(formHost) {}
    ~GUIForm() override;

    IGUIHost* GetHost() const { return host; }
    // A dialog takes the host of the form it opens over, as it is entered.
    void SetHost(IGUIHost* formHost) { host = formHost; }

    // Appends a control (not owned) and makes this form its owner.
    void Add(GUIControl* control);
    const std::vector<GUIControl*>& GetControls() const { return controls; }

    GUIControl* GetFocused() const { return focused; }
    GUIControl* GetHovered() const { return hovered; }
    GUIControl* GetTextInput() const { return textInput; }
    // Moves the focus, calling OnFocusChanged and the control's OnFocus when it changes.
    void SetFocus(GUIControl* control);

    // Where the form's controls are measured from, by the alignment flags and the screen size.
    float GetOriginX();
    float GetOriginY();
    // The state manager's level for this form, 0..100.
    float GetLevel();
    bool IsTransitionComplete();
    bool IsCurrent();

    void SetSize(float formWidth, float formHeight);
    void SetMargins(float left, float top, float right, float bottom);
    void SetAlignment(std::uint32_t flags) { alignment = flags; }
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }

    // Game state.
    void Activate() override;
    void Update() override;
    void Draw(IView* view) override;
    bool ShowsMouseCursor() override;
    bool IsOverlay() override;
    void OnControlPressed(int code) override;
    void OnSystemKeyPressed(int code) override;
    void OnCharacterEntered(char ch) override;

    // Hooks.
    virtual void OnFirstEnter();
    virtual void OnEnter();
    virtual void OnEntered();
    virtual void OnUpdateBegin();
    virtual void OnUpdateEnd();
    // By default: the screen being replaced while this form fades in over it, else DrawClear.
    virtual void DrawBackground(IView& view);
    virtual void DrawClear(IView& view);
    // A faint white veil over the screen.
    virtual void DrawFade(IView& view);
    virtual void DrawForeground(IView& view);
    virtual void OnFocusChanged(GUIControl* oldFocus, GUIControl* newFocus);
    virtual float GetHighlightSeconds();
    // Escape.
    virtual void OnBack() = 0;
    virtual void OnActivated(GUIControl* control);
    virtual void OnValueChanged(GUIControl* control);
    virtual void OnAnswerFirst(GUIMessageBox* box);
    virtual void OnAnswerSecond(GUIMessageBox* box);

protected:
    // Focus the previous (-1) or next (+1) focusable control, wrapping; a text input also takes the input.
    void MoveFocus(int direction);
    void GetMousePosition(float& mouseX, float& mouseY);
    bool IsHeld(int code);
    // A press of an activating input (Mouse1, Return, Space, Joy1 to Joy4) does not count while the input
    // is still held from before the form appeared, nor, when the form replaces a screen that is not a form
    // (play, where the same buttons fire), before it has faded in.
    bool IsFreshActivation(int code);

    std::vector<GUIControl*> controls;
    GUIControl* hovered = nullptr;
    GUIControl* focused = nullptr;
    GUIControl* textInput = nullptr;
    bool initialised = false;
    float width = 0.0f;
    float height = 0.0f;
    float marginLeft = 0.0f;
    float marginTop = 0.0f;
    float marginRight = 0.0f;
    float marginBottom = 0.0f;
    std::uint32_t alignment = 0;
    std::int32_t upRepeat = -3;
    std::int32_t downRepeat = -3;
    // The activating inputs held when the form was entered and not released since, one bit each.
    std::uint32_t heldSinceEntry = 0;

private:
    IGUIHost* host = nullptr;
};
} // namespace lumora
