// Game controls as the game reads them: held, just pressed, analogue with the pilot's dead zone.
#pragma once

namespace lumora
{
class ICustomControls
{
public:
    virtual ~ICustomControls() = default;
    // Clamped to 0..100 and stored truncated to an integer in the pilot's engine settings
    // ("GameControllerDeadZone"), which saves the profile.
    virtual void SetDeadZone(float percent) = 0;
    // Stores the default dead zone, 10.
    virtual void ResetDeadZone() = 0;
    // The stored percentage, or 10 when none is stored.
    virtual float GetDeadZone() = 0;
    // Went down at the last update of the binding table; false for an id out of range.
    virtual bool WasPressed(int id) = 0;
    // The bound fixed control is held now (asked live).
    virtual bool IsDown(int id) = 0;
    // 0.0 to 1.0 after the dead zone; a digital source reads 1.0 when down.
    virtual float GetAnalogue(int id) = 0;
    // Display name of the bound fixed control ("<none>" when unbound).
    virtual const char* GetControlName(int id) = 0;
};
} // namespace lumora
