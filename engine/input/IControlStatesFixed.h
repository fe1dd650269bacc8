// Which fixed controls are held now, read live from keyboard, mouse and joystick 0.
#pragma once

namespace lumora
{
class IControlStatesFixed
{
public:
    virtual ~IControlStatesFixed() = default;
    virtual bool IsDown(int code) = 0;
    // 0.0 to 1.0; digital inputs give 0 or 1.
    virtual float GetAnalogue(int code) = 0;
    virtual float GetMouseX() = 0;
    virtual float GetMouseY() = 0;
    virtual void SetMousePosition(float x, float y) = 0;
};
} // namespace lumora
