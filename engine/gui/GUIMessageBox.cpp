// A form showing a message with one button (OK) or two (Yes/No) over the form that opened it.
#include "engine/gui/GUIMessageBox.h"

#include "engine/display/IView.h"
#include "engine/frame/IGUIHost.h"

namespace lumora
{
namespace
{
// Passed as the overlap argument of ChangeState, both when the box opens and when it closes.
constexpr float DialogOverlap = 100.0f;
} // namespace

GUIMessageBox::GUIMessageBox()
{
    // The box is centred on the screen. Its three controls are members, so they live exactly as
    // long as the box.
    SetAlignment(CentreVertically | CentreHorizontally);
    Add(&message);
    Add(&first);
    Add(&second);
}

void GUIMessageBox::Show(GUIForm* boxOwner, const std::string& text, float fadeSeconds, bool twoButtons,
                         bool focusSecond)
{
    owner = boxOwner;
    // The box opens over its owner, so it reaches the engine the way its owner does.
    if (owner)
        SetHost(owner->GetHost());
    transition = fadeSeconds;
    // Focusing the second button only applies when there are two buttons.
    startOnSecond = twoButtons && focusSecond;
    message.stringId = GUILabel::NoString;
    message.text = text;
    first.stringId = twoButtons ? YesStringId : OkStringId;
    second.stringId = NoStringId;
    // With one button the second is hidden, and Layout leaves it out.
    second.visible = twoButtons;
    // Without a host, the box enters immediately.
    if (IGUIHost* host = GetHost())
        host->ChangeState(this, transition, DialogOverlap, false);
    else
        Activate();
}

void GUIMessageBox::OnEnter()
{
    Layout();
}

void GUIMessageBox::OnEntered()
{
    // Runs after Activate has picked the first focusable control, and replaces that choice without
    // running the focus hooks.
    if (startOnSecond)
        focused = &second;
}

void GUIMessageBox::Layout()
{
    // The message font size is the unit for margins and spacing. For example, size 10 and a 200 by
    // 20 text put the message at (10, 10) and the first button at y 40 with height 15. The second
    // button goes at y 60, and the box is 220 by 85.
    const float m = message.fontSize;
    float w = 0.0f;
    float h = 0.0f;
    IGUIHost* host = GetHost();
    // If there is no host or the measurement fails, the layout uses zero size.
    if (!host || !host->MeasureText(static_cast<int>(message.fontId), m, message.GetText(), w, h))
        w = h = 0.0f;
    message.x = m;
    message.y = m;
    message.width = w;
    message.height = h;

    float bottom = m + h;
    GUIButton* buttons[2] = {&first, &second};
    for (GUIButton* button : buttons)
    {
        if (button == &second && !second.visible)
            continue;
        button->width = w;
        // A button height that is already set is kept.
        if (button->height == 0.0f)
            button->height = 1.5f * button->fontSize;
        button->x = m;
        button->y = button == &first ? m + h + m : first.y + first.height + 0.5f * m;
        bottom = button->y + button->height;
    }
    SetSize(w + 2.0f * m, bottom + m);
}

void GUIMessageBox::DrawBackground(IView& view)
{
    // The owner is drawn only while the box is current. While the box closes, the owner draws this
    // box as its previous state, and drawing the owner back from here would recurse.
    if (owner && owner != this && IsCurrent())
        owner->Draw(&view);
    // A black panel behind the box, with an alpha from 0 to 192 that follows the level.
    const auto alpha = static_cast<std::uint8_t>(GetLevel() * 192.0f / 100.0f);
    view.FillRectangle(GetOriginX(), GetOriginY(), GetWidth(), GetHeight(), Colour(0, 0, 0, alpha));
}

void GUIMessageBox::Close()
{
    // Without an owner the box stays open.
    if (!owner)
        return;
    if (IGUIHost* host = GetHost())
        host->ChangeState(owner, transition, DialogOverlap, true);
}

void GUIMessageBox::OnBack()
{
    Close();
    if (owner)
        owner->OnAnswerSecond(this);
}

void GUIMessageBox::OnActivated(GUIControl* control)
{
    if (control != &first && control != &second)
        return;
    // The switch back to the owner is requested before the owner's answer hook runs.
    Close();
    if (!owner)
        return;
    if (control == &first)
        owner->OnAnswerFirst(this);
    else
        owner->OnAnswerSecond(this);
}
} // namespace lumora
