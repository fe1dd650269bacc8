// The binding table: per game control its default and current fixed code and its state this frame.
#pragma once

#include "engine/input/ICustomControlResource.h"

#include <ostream>
#include <vector>

namespace lumora
{
class IControlStatesFixed;

struct CustomControlMapping
{
    int defaultCode = 0;
    int code = 0;
    int nameId = -1;
    bool isDown = false;
    // Went down at the last update.
    bool wasPressed = false;
};

class CustomControlResource : public ICustomControlResource
{
public:
    // eventLog null writes to the engine's event log.
    explicit CustomControlResource(std::ostream* eventLog = nullptr);

    void AllocateIdentifiers(int count) override;
    void Initialise(int id, int defaultCode, int nameId) override;
    void SetCode(int id, int code) override;
    int GetCode(int id) override;
    int GetNameId(int id) override;
    void ResetToDefaults() override;

    // Where Update reads the held fixed controls; null reads every control as up.
    void SetControlStates(IControlStatesFixed* states) { controlStates = states; }
    IControlStatesFixed* GetControlStates() const { return controlStates; }

    // Once per frame: isDown from the live fixed control, wasPressed when it went down since the last call.
    void Update();

    // Number of game controls; the profile writes bindings 0 .. GetCount() - 1.
    int GetCount() const { return static_cast<int>(mappings.size()); }
    // Stored state of the last Update; false for an id out of range.
    bool IsDown(int id) const;
    bool WasPressed(int id) const;

private:
    bool IsValidId(int id) const { return id >= 0 && id < GetCount(); }
    std::ostream& Log();

    std::vector<CustomControlMapping> mappings;
    IControlStatesFixed* controlStates = nullptr;
    std::ostream* eventLog;
};
} // namespace lumora
