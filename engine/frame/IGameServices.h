// The engine's services as the game sees them. Callers never delete what a service returns.
#pragma once

#include <ostream>
#include <string>

namespace lumora
{
class IViewSettings;
class ISpriteResource;
class IFontResource;
class IStringResource;
class ISoundResource;
class IMusicResource;
class ICustomControlResource;
class ICollisionChecker;
class ISoundPlayer;
class IControlStatesFixed;
class ICustomControls;
class IPlayerProfiles;
class IGameConfig;
class IWebInterface;

class IGameServices
{
public:
    virtual ~IGameServices() = default;
    virtual const char* GetProductName() = 0;
    virtual const char* GetVersion() = 0;
    virtual IViewSettings* GetViewSettings() = 0;
    virtual ISpriteResource* GetSpriteResource() = 0;
    virtual IFontResource* GetFontResource() = 0;
    virtual IStringResource* GetStringResource() = 0;
    virtual ISoundResource* GetSoundResource() = 0;
    virtual IMusicResource* GetMusicResource() = 0;
    virtual ICustomControlResource* GetCustomControlResource() = 0;
    // Null when there is no display manager.
    virtual ICollisionChecker* GetCollisionChecker() = 0;
    virtual ISoundPlayer* GetSoundPlayer() = 0;
    // Null when there is no display manager.
    virtual IControlStatesFixed* GetControlStates() = 0;
    virtual ICustomControls* GetCustomControls() = 0;
    virtual IPlayerProfiles* GetPlayerProfiles() = 0;
    virtual IGameConfig* GetGameConfig() = 0;
    virtual IWebInterface* GetWebInterface() = 0;
    // The console's standard output in utility mode, else the event log file.
    virtual std::ostream& GetEventLog() = 0;
    // Today's local date as "YYYY-MM-DD", for what the game writes beside a record (never for play, which
    // counts frames); empty when the system cannot tell.
    virtual std::string GetDate() = 0;
    // Closes the window; the address opens in the browser after the main loop ends.
    virtual void ExitAndOpenUrl(const std::string& url) = 0;
    virtual void Exit() = 0;
};
} // namespace lumora
