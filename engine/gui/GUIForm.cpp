// A menu screen: a game state that lays out its controls, moves a keyboard/joystick focus between them,
// tracks the mouse, animates the focus highlight and fades with the state manager's transition.
#include "engine/gui/GUIForm.h"

#include "engine/input/IControlStatesFixed.h"
#include "engine/display/IView.h"
#include "engine/system/FrameRate.h"
#include "engine/gui/GUIControl.h"
#include "engine/gui/GUIMessageBox.h"
#include "engine/frame/IGUIHost.h"
#include "engine/input/FixedControlTable.h"

namespace lumora
{
namespace
{
// Joystick auto-repeat: the counter restarts here on release and fires each time it passes the
// limit, so the first repeat comes 23 frames after the press and then every 20.
constexpr std::int32_t RepeatStart = -3;
constexpr std::int32_t RepeatLimit = 19;

// A NaN value fails both comparisons and comes back unchanged.
float Clamp(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// The inputs that activate the focused (or clicked) control.
constexpr int activatingCodes[] = {
    FixedControlCode::Mouse1,   FixedControlCode::Return,   FixedControlCode::Space, FixedControlCode::Joy1,
    FixedControlCode::Joy1 + 1, FixedControlCode::Joy1 + 2, FixedControlCode::Joy4};
// There are seven codes, so each one gets its own bit in the 32-bit held mask.
constexpr std::uint32_t activatingCount = sizeof activatingCodes / sizeof activatingCodes[0];

// The bit comes from the table position, so Return at index 1 gives 2. A code not in the table
// gives 0, so it never counts as held.
std::uint32_t ActivatingBit(int code)
{
    for (std::uint32_t i = 0; i < activatingCount; ++i)
        if (activatingCodes[i] == code)
            return 1u << i;
    return 0;
}
} // namespace

GUIForm::~GUIForm() = default;

// A null control is ignored, and the same control added twice is listed twice. The control's form
// pointer is how it reaches the host and calls back into this form.
void GUIForm::Add(GUIControl* control)
{
    if (!control)
        return;
    controls.push_back(control);
    control->form = this;
}

void GUIForm::SetSize(float formWidth, float formHeight)
{
    width = formWidth;
    height = formHeight;
}

void GUIForm::SetMargins(float left, float top, float right, float bottom)
{
    marginLeft = left;
    marginTop = top;
    marginRight = right;
    marginBottom = bottom;
}

// Centring wins over AlignRight. For example, a view of 640, margins of 10 and 10 and a width of
// 200 give (640 - 20 - 200) / 2 + 10 = 220. Without a host the view width is 0.
float GUIForm::GetOriginX()
{
    const float viewWidth = host ? host->GetViewWidth() : 0.0f;
    if (alignment & CentreHorizontally)
        return (viewWidth - marginLeft - marginRight - width) / 2.0f + marginLeft;
    if (alignment & AlignRight)
        return viewWidth - marginRight - width;
    return marginLeft;
}

// The same rules apply vertically, with CentreVertically winning over AlignBottom.
float GUIForm::GetOriginY()
{
    const float viewHeight = host ? host->GetViewHeight() : 0.0f;
    if (alignment & CentreVertically)
        return (viewHeight - marginTop - marginBottom - height) / 2.0f + marginTop;
    if (alignment & AlignBottom)
        return viewHeight - marginBottom - height;
    return marginTop;
}

float GUIForm::GetLevel()
{
    // Without a host the form counts as fully shown.
    return host ? Clamp(host->GetStateLevel(this), 0.0f, 100.0f) : 100.0f;
}

bool GUIForm::IsTransitionComplete()
{
    return GetLevel() >= 100.0f;
}

bool GUIForm::IsCurrent()
{
    // With no host the form is always treated as current.
    return !host || host->GetCurrentState() == this;
}

void GUIForm::GetMousePosition(float& mouseX, float& mouseY)
{
    IControlStatesFixed* states = host ? host->GetControlStates() : nullptr;
    mouseX = states ? states->GetMouseX() : 0.0f;
    mouseY = states ? states->GetMouseY() : 0.0f;
}

bool GUIForm::IsHeld(int code)
{
    IControlStatesFixed* states = host ? host->GetControlStates() : nullptr;
    return states && states->IsDown(code);
}

bool GUIForm::IsFreshActivation(int code)
{
    // A fire button hammered as the game ends, or a key held and repeating, was meant for the screen
    // before: it must not press a button the player has not seen yet. Between forms the player is already
    // choosing, so a quick press during the cross-fade still counts.
    if (!IsTransitionComplete())
    {
        // With no previous state, or when the previous state is a form, the press goes through.
        // Only a screen that is not a form blocks it until the fade-in ends.
        GameState* previous = host ? host->GetPreviousState() : nullptr;
        if (previous != nullptr && dynamic_cast<GUIForm*>(previous) == nullptr)
            return false;
    }
    // After that, the press counts unless its input has been held without release since Activate.
    // Codes that do not activate have no bit, so they always count.
    return (heldSinceEntry & ActivatingBit(code)) == 0;
}

// OnFocusChanged runs before focused is updated, so GetFocused still returns the old control
// inside it. A null control clears the focus.
void GUIForm::SetFocus(GUIControl* control)
{
    if (control == focused)
        return;
    GUIControl* old = focused;
    OnFocusChanged(old, control);
    if (control)
        control->OnFocus(*this, old);
    focused = control;
}

void GUIForm::MoveFocus(int direction)
{
    const int count = static_cast<int>(controls.size());
    if (count == 0)
        return;
    // Without a focus, start sits just outside the list, so the first step lands on index 0 going
    // forward or on count - 1 going back.
    int start = direction > 0 ? -1 : count;
    for (int i = 0; i < count; ++i)
        if (controls[i] == focused)
            start = i;
    for (int step = 1; step <= count; ++step)
    {
        // Adding count before the second % keeps the index non-negative: with 4 controls, going
        // back from 0 gives ((-1 % 4) + 4) % 4 = 3. At step count the walk reaches the starting
        // control itself, so a lone focusable control keeps the focus.
        const int index = ((start + direction * step) % count + count) % count;
        GUIControl* candidate = controls[index];
        if (candidate->IsFocusable())
        {
            SetFocus(candidate);
            // A control that is not a text input leaves textInput on the previous text box.
            if (candidate->IsTextInput())
                textInput = candidate;
            return;
        }
    }
}

void GUIForm::Activate()
{
    // OnFirstEnter runs once per form. OnEnter runs on every entry, before the layout-dependent
    // work below, so a subclass can position its controls there.
    if (!initialised)
    {
        initialised = true;
        OnFirstEnter();
    }
    OnEnter();

    // Clears any glow left over from the last visit.
    for (GUIControl* control : controls)
        control->highlight = 0.0f;

    float mouseX, mouseY;
    GetMousePosition(mouseX, mouseY);
    const float originX = GetOriginX();
    const float originY = GetOriginY();
    // Recording the control already under the cursor stops a still mouse from taking the focus in
    // Update. Update only moves the focus when the cursor enters a different control.
    hovered = nullptr;
    for (GUIControl* control : controls)
        if (control->HitTest(*this, originX + control->x, originY + control->y, mouseX, mouseY))
        {
            hovered = control;
            break;
        }

    upRepeat = RepeatStart;
    downRepeat = RepeatStart;

    // Takes a snapshot of the activating inputs held at entry, so a press carried over from the
    // last screen is not taken as a fresh one.
    heldSinceEntry = 0;
    for (int code : activatingCodes)
        if (IsHeld(code))
            heldSinceEntry |= ActivatingBit(code);

    // Set directly, without SetFocus, so no focus hooks run. OnEntered comes last, so a subclass
    // can still move the focus.
    focused = nullptr;
    for (GUIControl* control : controls)
        if (control->IsFocusable())
        {
            focused = control;
            break;
        }

    textInput = nullptr;
    for (GUIControl* control : controls)
        if (control->IsTextInput())
        {
            textInput = control;
            break;
        }

    OnEntered();
}

void GUIForm::Update()
{
    OnUpdateBegin();

    // Releasing an input clears its bit for good, so its next press activates.
    for (int code : activatingCodes)
        if (!IsHeld(code))
            heldSinceEntry &= ~ActivatingBit(code);

    const float seconds = GetHighlightSeconds();
    // This is the highlight change per frame. The default of 0.25 s at 60 frames per second gives
    // 100 / 0.25 / 60 ≈ 6.7 per frame. Zero or negative seconds make the change instant.
    const float rate = seconds > 0.0f ? (100.0f / seconds) / FramesPerSecond : 100.0f;
    const bool current = IsCurrent();
    for (GUIControl* control : controls)
    {
        // A form that is not current, such as one drawn behind a dialog, fades every highlight
        // out.
        const float change = (control == focused && current) ? rate : -rate;
        control->highlight = Clamp(control->highlight + change, 0.0f, 100.0f);
    }

    const float originX = GetOriginX();
    const float originY = GetOriginY();
    // Mouse and focus checks wait until the fade-in has ended.
    if (IsTransitionComplete())
    {
        // A control that has stopped being focusable, or stopped being a text input, loses that
        // role here.
        if (focused && !focused->IsFocusable())
            focused = nullptr;
        if (textInput && !textInput->IsTextInput())
            textInput = nullptr;

        float mouseX, mouseY;
        GetMousePosition(mouseX, mouseY);
        for (GUIControl* control : controls)
        {
            // hovered is not cleared when the cursor leaves a control, so only entering a
            // different control moves the focus.
            if (control == hovered ||
                !control->HitTest(*this, originX + control->x, originY + control->y, mouseX, mouseY))
                continue;
            hovered = control;
            if (control->IsFocusable())
                SetFocus(control);
        }
    }

    // Every control updates each frame, even during the transition, with absolute coordinates and
    // its focus flag.
    for (GUIControl* control : controls)
        control->Update(*this, originX + control->x, originY + control->y, control == focused);

    // The first press moves the focus in OnControlPressed; this lambda only adds the repeats while
    // the input is held.
    auto repeat = [&](int code, std::int32_t& counter, int direction)
    {
        if (!IsHeld(code))
        {
            counter = RepeatStart;
            return;
        }
        if (++counter > RepeatLimit)
        {
            counter = 0;
            MoveFocus(direction);
        }
    };
    repeat(FixedControlCode::JoyUp, upRepeat, -1);
    repeat(FixedControlCode::JoyDown, downRepeat, +1);

    OnUpdateEnd();
}

void GUIForm::Draw(IView* view)
{
    // A null view is ignored.
    if (!view)
        return;
    // The order matters: first what lies behind, then the veil, then the controls faded by the
    // form's level, then the foreground.
    DrawBackground(*view);
    DrawFade(*view);
    const float level = GetLevel();
    const float originX = GetOriginX();
    const float originY = GetOriginY();
    for (GUIControl* control : controls)
        if (control->visible)
            control->Draw(*view, originX + control->x, originY + control->y, level);
    DrawForeground(*view);
}

void GUIForm::DrawBackground(IView& view)
{
    // Only the current form draws what it replaces: a form that is itself being drawn as someone's
    // background must not draw that someone again.
    GameState* previous = host && IsCurrent() ? host->GetPreviousState() : nullptr;
    // There is nothing to show behind when there is no previous state, when the previous state is
    // this form, or once this form is fully in.
    if (!previous || previous == this || GetLevel() >= 100.0f)
    {
        DrawClear(view);
        return;
    }
    // A message box closing over this form covers only its panel, so the screen is cleared first.
    auto* box = dynamic_cast<GUIMessageBox*>(previous);
    if (box && box->GetOwner() == this)
        DrawClear(view);
    previous->Draw(&view);
}

void GUIForm::DrawClear(IView& view)
{
    view.Clear(Colour(64, 128, 16, 255));
}

void GUIForm::DrawFade(IView& view)
{
    const float viewWidth = host ? host->GetViewWidth() : 0.0f;
    const float viewHeight = host ? host->GetViewHeight() : 0.0f;
    // The veil's alpha runs from 0 to 16 with the level, so a level of 50 gives 8.
    const auto alpha = static_cast<std::uint8_t>(GetLevel() * 16.0f / 100.0f);
    view.FillRectangle(0.0f, 0.0f, viewWidth, viewHeight, Colour(255, 255, 255, alpha));
}

void GUIForm::DrawForeground(IView&)
{
}

bool GUIForm::ShowsMouseCursor()
{
    // The cursor shows only once the form is fully in.
    return IsTransitionComplete();
}

bool GUIForm::IsOverlay()
{
    return false;
}

void GUIForm::OnControlPressed(int code)
{
    switch (code)
    {
    case FixedControlCode::UpArrow:
    case FixedControlCode::JoyUp:
        MoveFocus(-1);
        return;
    case FixedControlCode::DownArrow:
    case FixedControlCode::JoyDown:
        MoveFocus(+1);
        return;
    case FixedControlCode::LeftArrow:
    case FixedControlCode::JoyLeft:
        if (focused)
            focused->Decrease();
        return;
    case FixedControlCode::RightArrow:
    case FixedControlCode::JoyRight:
        if (focused)
            focused->Increase();
        return;
    case FixedControlCode::Mouse1:
    {
        // hovered can be out of date, because it outlives the cursor leaving, so the click is
        // hit-tested again at the current mouse position.
        if (!hovered || !IsFreshActivation(code))
            return;
        float mouseX, mouseY;
        GetMousePosition(mouseX, mouseY);
        GUIControl* control = hovered;
        if (!control->HitTest(*this, GetOriginX() + control->x, GetOriginY() + control->y, mouseX, mouseY))
            return;
        // Read before Activate. A text input gets the focus and the typing but no OnActivated.
        const bool isTextInput = control->IsTextInput();
        SetFocus(control);
        if (isTextInput)
            textInput = control;
        control->Activate();
        if (!isTextInput)
            OnActivated(control);
        return;
    }
    case FixedControlCode::BackSpace:
        if (textInput)
            textInput->OnBackspace();
        return;
    case FixedControlCode::Space:
        // A text box takes the space as a character instead.
        if (textInput)
            return;
        break;
    case FixedControlCode::Return:
        break;
    default:
        // Codes outside Joy1..Joy4 do nothing more.
        if (code < FixedControlCode::Joy1 || code > FixedControlCode::Joy4)
            return;
        break;
    }
    // Keyboard and joystick activation goes to the focused control, text inputs included, and
    // always reaches OnActivated.
    if (focused && IsFreshActivation(code))
    {
        GUIControl* control = focused;
        control->Activate();
        OnActivated(control);
    }
}

void GUIForm::OnSystemKeyPressed(int code)
{
    if (code == FixedControlCode::Escape)
        OnBack();
}

void GUIForm::OnCharacterEntered(char ch)
{
    // Character 127 is dropped. Every other character goes to the text input, if there is one.
    if (textInput && ch != 127)
        textInput->OnCharacter(ch);
}

void GUIForm::OnFirstEnter()
{
}
void GUIForm::OnEnter()
{
}
void GUIForm::OnEntered()
{
}
void GUIForm::OnUpdateBegin()
{
}
void GUIForm::OnUpdateEnd()
{
}
void GUIForm::OnFocusChanged(GUIControl*, GUIControl*)
{
}

// The number of seconds a highlight takes to go from 0 to 100, used in Update to set the rate per
// frame.
float GUIForm::GetHighlightSeconds()
{
    return 0.25f;
}

void GUIForm::OnActivated(GUIControl*)
{
}
void GUIForm::OnValueChanged(GUIControl*)
{
}
void GUIForm::OnAnswerFirst(GUIMessageBox*)
{
}
void GUIForm::OnAnswerSecond(GUIMessageBox*)
{
}
} // namespace lumora
