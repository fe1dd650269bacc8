// The binding table: per game control its default and current fixed code and its state this frame.
#include "engine/input/CustomControlResource.h"

#include "engine/input/IControlStatesFixed.h"
#include "engine/input/FixedControlTable.h"
#include "engine/system/EventLogger.h"

namespace lumora
{
namespace
{
// Codes from a profile file are untrusted. A negative one means unbound; one beyond the table is kept as
// it is (it reads as not down and is named "ERR!"), so that saving the profile does not change it.
int SanitiseCode(int code)
{
    return code >= 0 ? code : FixedControlCode::None;
}
} // namespace

CustomControlResource::CustomControlResource(std::ostream* eventLog) : eventLog(eventLog)
{
}

std::ostream& CustomControlResource::Log()
{
    return eventLog ? *eventLog : EventLogger::Get().Stream();
}

void CustomControlResource::AllocateIdentifiers(int count)
{
    mappings.clear();
    if (count > 0)
        mappings.resize(static_cast<size_t>(count));
}

void CustomControlResource::Initialise(int id, int defaultCode, int nameId)
{
    if (!IsValidId(id))
    {
        Log() << "Unable to initialise custom control resource id " << id
              << ". Custom Control Resource array allocation not sufficient (size: " << GetCount()
              << "). Ensure AllocateIdentifiers called with maximum custom control resource ID.\n";
        return;
    }
    CustomControlMapping& mapping = mappings[static_cast<size_t>(id)];
    mapping.defaultCode = SanitiseCode(defaultCode);
    mapping.code = mapping.defaultCode;
    mapping.nameId = nameId;
}

void CustomControlResource::SetCode(int id, int code)
{
    if (!IsValidId(id))
        return;
    code = SanitiseCode(code);
    for (CustomControlMapping& mapping : mappings)
        if (mapping.code == code)
            mapping.code = FixedControlCode::None;
    mappings[static_cast<size_t>(id)].code = code;
}

int CustomControlResource::GetCode(int id)
{
    return IsValidId(id) ? mappings[static_cast<size_t>(id)].code : 0;
}

int CustomControlResource::GetNameId(int id)
{
    return IsValidId(id) ? mappings[static_cast<size_t>(id)].nameId : -1;
}

void CustomControlResource::ResetToDefaults()
{
    for (CustomControlMapping& mapping : mappings)
        mapping.code = mapping.defaultCode;
}

void CustomControlResource::Update()
{
    for (CustomControlMapping& mapping : mappings)
    {
        const bool down = controlStates && controlStates->IsDown(mapping.code);
        mapping.wasPressed = down && !mapping.isDown;
        mapping.isDown = down;
    }
}

bool CustomControlResource::IsDown(int id) const
{
    return IsValidId(id) && mappings[static_cast<size_t>(id)].isDown;
}

bool CustomControlResource::WasPressed(int id) const
{
    return IsValidId(id) && mappings[static_cast<size_t>(id)].wasPressed;
}
} // namespace lumora
