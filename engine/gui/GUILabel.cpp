// A line of text on a form, from the string table or given directly.
#include "engine/gui/GUILabel.h"

#include "engine/display/IView.h"
#include "engine/gui/GUIForm.h"
#include "engine/frame/IGUIHost.h"

namespace lumora
{
void GUILabel::Update(GUIForm&, float, float, bool)
{
}

// alpha is the form's 0..100 level, passed to ApplyAlpha together with the text colour.
void GUILabel::Draw(IView& view, float absX, float absY, float alpha)
{
    view.DrawText(static_cast<int>(fontId), fontSize, absX, absY, width, height, GetDisplayText(),
                  static_cast<int>(alignment), ApplyAlpha(GetTextColour(), alpha));
}

bool GUILabel::IsFocusable()
{
    return false;
}

// A label is never hit, so it is never hovered and cannot be clicked.
bool GUILabel::HitTest(GUIForm&, float, float, float, float)
{
    return false;
}

std::string GUILabel::GetText() const
{
    // NoString selects the direct text. Otherwise the string comes from the host's table, or is
    // empty when there is no host.
    if (stringId == NoString)
        return text;
    IGUIHost* host = GetHost();
    return host ? host->GetString(static_cast<int>(stringId)) : std::string();
}

std::string GUILabel::GetDisplayText() const
{
    return GetText();
}

Colour GUILabel::GetTextColour() const
{
    return colour;
}
} // namespace lumora
