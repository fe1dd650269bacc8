// Base of every control on a form: position, visibility, focus highlight and the control operations.
#pragma once

#include "engine/graphics/Colour.h"

namespace lumora
{
class GUIForm;
class IGUIHost;
class IView;

class GUIControl
{
public:
    virtual ~GUIControl() = default;

    virtual void Update(GUIForm& form, float absX, float absY, bool focused) = 0;
    // alpha is the form's level, 0 to 100.
    virtual void Draw(IView& view, float absX, float absY, float alpha) = 0;
    virtual void OnFocus(GUIForm& form, GUIControl* previous);
    virtual bool IsFocusable() = 0;
    virtual bool IsTextInput();
    virtual bool HitTest(GUIForm& form, float absX, float absY, float mouseX, float mouseY) = 0;
    virtual void Activate();
    virtual void Decrease();
    virtual void Increase();
    virtual void OnCharacter(char c);
    virtual void OnBackspace();

    // Set by GUIForm::Add.
    GUIForm* form = nullptr;
    // Relative to the form's origin.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool visible = true;
    bool enabled = true;
    // Focus highlight 0..100, animated by the form.
    float highlight = 0.0f;

protected:
    // The host of the form the control is on; null before it is added to one, or when the form has none.
    IGUIHost* GetHost() const;
    // Only visible, enabled controls are hit.
    bool HitTestRectangle(float absX, float absY, float mouseX, float mouseY) const;
    // Alpha scaled by the form's level, and to a third for a hidden or disabled control.
    Colour ApplyAlpha(Colour colour, float alpha) const;
};
} // namespace lumora
