// Turns joystick axis movements past a third of full deflection into press events, one per pass.
#pragma once

#include <array>

namespace lumora
{
class FixedControls;
class IControlEventsFixed;

class JoystickAxisPressStates
{
public:
    static constexpr int RowCount = 12;

    // Runs once after each batch of window events: handles at most one press or release, checking
    // the axis directions of codes 126..137 in order.
    void Process(FixedControls& controls, IControlEventsFixed& target);

    // Row 0 is code 126.
    bool IsHeld(int row) const { return row >= 0 && row < RowCount && held[row]; }

private:
    std::array<bool, RowCount> held{};
};
} // namespace lumora
