// One choice of a group: selecting it clears the other buttons of the same group on its form.
#include "engine/gui/GUIRadioButton.h"

#include "engine/gui/GUIForm.h"

namespace lumora
{
void GUIRadioButton::Activate()
{
    if (selected)
        return;
    if (form)
    {
        for (GUIControl* control : form->GetControls())
        {
            auto* radio = dynamic_cast<GUIRadioButton*>(control);
            if (radio && radio->group == group)
                radio->selected = false;
        }
    }
    selected = true;
    if (form)
        form->OnValueChanged(this);
}

std::string GUIRadioButton::GetDisplayText() const
{
    return (selected ? "(*) " : "( ) ") + GetText();
}
} // namespace lumora
