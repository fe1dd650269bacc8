// Turns joystick axis movements past a third of full deflection into press events, one per pass.
#include "engine/input/JoystickAxisPressStates.h"

#include "engine/input/IControlEventsFixed.h"
#include "engine/input/FixedControlTable.h"
#include "engine/input/FixedControls.h"

namespace lumora
{
namespace
{
// Axis readings run from -100 to 100, so a reading must go strictly past 33, about a third, in the
// row's direction; exactly 33.0 does not count.
constexpr float PressThreshold = 33.0f;
} // namespace

void JoystickAxisPressStates::Process(FixedControls& controls, IControlEventsFixed& target)
{
    const FixedControlTable& table = FixedControlTable::Get();
    for (int row = 0; row < RowCount; ++row)
    {
        const FixedControlEntry* entry = table.GetEntry(FixedControlCode::FirstAxis + row);
        const float v = controls.GetJoystickAxis(entry->joystickAxis);
        const bool beyond = entry->axisPositive ? v > PressThreshold : v < -PressThreshold;
        if (held[row])
        {
            if (!beyond)
            {
                held[row] = false;
                // Returning after one change keeps each pass to a single event, so rows further
                // down wait for the next pass; a release sends nothing to target.
                return;
            }
        }
        else if (beyond)
        {
            held[row] = true;
            target.OnControlPressed(entry->code);
            return;
        }
    }
}
} // namespace lumora
