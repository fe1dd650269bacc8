// The engine object: start-up, the frame loop, and the services the game reaches through IGameServices.
#pragma once

#include "engine/frame/IGameServices.h"
#include "engine/system/UserFolderLock.h"

#include <string>

namespace lumora
{
class ApplicationParameters;
class DisplayManager;
class GameState;
class GameStateManager;
class IGUIHost;
class SoundManager;
class SpriteCollisionChecker;
class EngineGUIHost;
class EngineSystemDescription;

class GameEngine : public IGameServices
{
public:
    // Created on first use, destroyed at process exit.
    static GameEngine& Get();

    // Parses the command line, opens the event log, checks the user data folder and opens the window.
    // False when the game must not start: utility mode, "/help", or a start-up error already shown.
    bool Initialise(const std::string& applicationKey, const std::string& version,
                    const std::string& companyName, const std::string& productName, int argc, char** argv,
                    float virtualScreenHeight);
    // Enters firstState and runs the frame loop until the window closes; then opens the exit address if set.
    void Start(GameState* firstState, float fadeSeconds, float fadeOverlap);
    // One frame; called only by Start.
    void ProcessFrame();
    // The fatal-error box: fixed first line, message, support line. Returns once dismissed.
    void ShowStartupError(const std::string& message);
    // The box text ShowStartupError shows for message.
    static std::string BuildStartupErrorText(const std::string& message);
    // One line describing the operating system; the text lives as long as the engine.
    const char* GetOperatingSystemInfo();
    // Utility mode's console: the terminal the program runs in.
    void OpenConsole();

    GameStateManager* GetStateManager() { return states; }
    SoundManager* GetSoundManager() { return sound; }
    DisplayManager* GetDisplay() { return display; }
    // What the game's screens reach the engine through; null only when the engine ran out of memory.
    IGUIHost* GetGUIHost();
    // Null before Initialise.
    const ApplicationParameters* GetParameters() const { return parameters; }
    bool IsInitialised() const { return initialised; }
    const std::string& GetExitUrl() const { return exitUrl; }
    // What the process should end with: 0, or 1 after a failed start or a failed utility command, so
    // scripts and builds that run the program see the failure.
    int GetExitStatus() const { return exitStatus; }

    // IGameServices
    const char* GetProductName() override;
    const char* GetVersion() override;
    IViewSettings* GetViewSettings() override;
    ISpriteResource* GetSpriteResource() override;
    IFontResource* GetFontResource() override;
    IStringResource* GetStringResource() override;
    ISoundResource* GetSoundResource() override;
    IMusicResource* GetMusicResource() override;
    ICustomControlResource* GetCustomControlResource() override;
    ICollisionChecker* GetCollisionChecker() override;
    ISoundPlayer* GetSoundPlayer() override;
    IControlStatesFixed* GetControlStates() override;
    ICustomControls* GetCustomControls() override;
    IPlayerProfiles* GetPlayerProfiles() override;
    IGameConfig* GetGameConfig() override;
    IWebInterface* GetWebInterface() override;
    std::ostream& GetEventLog() override;
    std::string GetDate() override;
    void ExitAndOpenUrl(const std::string& url) override;
    void Exit() override;

    // Set until the game's first own state change; the first menu reads it to fade in from black.
    bool startupFade = true;

private:
    GameEngine();
    ~GameEngine() override;
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    void RunUtilityMode();

    bool initialised = false;
    int exitStatus = 0;
    // Held from the start to the end of the run: a second game on the same folder would save over this
    // one's profiles and truncate its log.
    UserFolderLock userFolderLock;
    ApplicationParameters* parameters = nullptr;
    DisplayManager* display = nullptr;
    // Circle tests over the display's sprite registry; they answer the same with or without a window.
    SpriteCollisionChecker* collisions = nullptr;
    SoundManager* sound = nullptr;
    GameStateManager* states = nullptr;
    std::string productName;
    std::string version;
    std::string exitUrl;
    std::string operatingSystemInfo;
    EngineGUIHost* guiHost = nullptr;
    EngineSystemDescription* systemDescription = nullptr;
};
} // namespace lumora
