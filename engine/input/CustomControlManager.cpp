// A pilot's game controls: the binding table plus the analogue dead zone kept in the pilot's settings.
#include "engine/input/CustomControlManager.h"

#include "engine/input/IControlStatesFixed.h"
#include "engine/input/FixedControlTable.h"
#include "engine/system/IGameConfig.h"

#include <cmath>

namespace lumora
{
CustomControlManager::CustomControlManager(std::ostream* eventLog) : resource(eventLog)
{
}

void CustomControlManager::SetControlStates(IControlStatesFixed* states)
{
    controlStates = states;
    resource.SetControlStates(states);
}

void CustomControlManager::SetDeadZone(float percent)
{
    if (std::isnan(percent))
        percent = 0.0f;
    if (percent > 100.0f)
        percent = 100.0f;
    if (percent < 0.0f)
        percent = 0.0f;
    StoreDeadZone(static_cast<int>(percent));
}

void CustomControlManager::ResetDeadZone()
{
    StoreDeadZone(DefaultDeadZone);
}

void CustomControlManager::StoreDeadZone(int percent)
{
    unsavedDeadZone = percent;
    if (engineConfig)
        engineConfig->SetInt(DeadZoneKey, percent, false);
}

float CustomControlManager::GetDeadZone()
{
    if (!engineConfig)
        return static_cast<float>(unsavedDeadZone);
    return static_cast<float>(engineConfig->GetInt(DeadZoneKey, DefaultDeadZone));
}

bool CustomControlManager::WasPressed(int id)
{
    return resource.WasPressed(id);
}

bool CustomControlManager::IsDown(int id)
{
    return controlStates && controlStates->IsDown(resource.GetCode(id));
}

float CustomControlManager::GetAnalogue(int id)
{
    if (!controlStates)
        return 0.0f;
    // A dead zone edited in the profile file can lie outside 0..100; below 0 it would make a
    // resting stick read as deflected.
    float d = GetDeadZone() / 100.0f;
    d = d < 0.0f ? 0.0f : (d > 1.0f ? 1.0f : d);
    const float a = controlStates->GetAnalogue(resource.GetCode(id));
    if (a <= d || 1.0f - d == 0.0f)
        return 0.0f;
    const float result = (a - d) / (1.0f - d);
    return result > 1.0f ? 1.0f : result;
}

const char* CustomControlManager::GetControlName(int id)
{
    return FixedControlTable::Get().GetName(resource.GetCode(id));
}
} // namespace lumora
