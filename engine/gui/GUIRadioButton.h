// One choice of a group: selecting it clears the other buttons of the same group on its form.
#pragma once

#include "engine/gui/GUIButton.h"

namespace lumora
{
class GUIRadioButton : public GUIButton
{
public:
    // Selects this button when it is not selected yet and tells the form the value changed.
    void Activate() override;

    bool selected = false;
    std::uint32_t group = 0;

protected:
    std::string GetDisplayText() const override;
};
} // namespace lumora
