// A pilot's game controls: the binding table plus the analogue dead zone kept in the pilot's settings.
#pragma once

#include "engine/input/CustomControlResource.h"
#include "engine/input/ICustomControls.h"

namespace lumora
{
class IControlStatesFixed;
class IGameConfig;

class CustomControlManager : public ICustomControls
{
public:
    static constexpr int DefaultDeadZone = 10;
    static constexpr const char* DeadZoneKey = "GameControllerDeadZone";

    explicit CustomControlManager(std::ostream* eventLog = nullptr);

    // The profile's engine settings section, where the dead zone is stored. Until one is given the
    // dead zone lives only in memory.
    void SetEngineConfig(IGameConfig* config) { engineConfig = config; }
    // The live fixed-control states (the display manager); also used by the binding table's Update.
    void SetControlStates(IControlStatesFixed* states);

    CustomControlResource& GetResource() { return resource; }
    const CustomControlResource& GetResource() const { return resource; }

    void SetDeadZone(float percent) override;
    void ResetDeadZone() override;
    float GetDeadZone() override;
    bool WasPressed(int id) override;
    bool IsDown(int id) override;
    float GetAnalogue(int id) override;
    const char* GetControlName(int id) override;

private:
    void StoreDeadZone(int percent);

    CustomControlResource resource;
    IControlStatesFixed* controlStates = nullptr;
    IGameConfig* engineConfig = nullptr;
    int unsavedDeadZone = DefaultDeadZone;
};
} // namespace lumora
