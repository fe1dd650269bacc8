// The engine object: start-up sequence, utility mode, the frame loop and the service accessors.
#include "engine/frame/GameEngine.h"

#include "engine/display/DisplayManager.h"
#include "engine/frame/ApplicationParameters.h"
#include "engine/frame/BatchUtilities.h"
#include "engine/frame/GameState.h"
#include "engine/frame/GameStateManager.h"
#include "engine/system/EventLogger.h"
#include "engine/system/PerformanceProfiler.h"
#include "engine/system/Platform.h"
#include "engine/system/UserStorageLocator.h"

#include <new>

namespace lumora
{
namespace
{
// The maker's host named in the support line of every start-up error.
const char* const supportHost = "www.kelmora.example";
} // namespace

GameEngine& GameEngine::Get()
{
    static GameEngine instance;
    return instance;
}

GameEngine::GameEngine()
{
    // The log and the profiler must outlive the engine: statics are destroyed in reverse order of creation.
    EventLogger::Get();
    PerformanceProfiler::Get();
    // Sound manager hook: create the SoundManager here, before the display manager.
    display = new (std::nothrow) DisplayManager();
    states = new (std::nothrow) GameStateManager();
}

GameEngine::~GameEngine()
{
    delete states;
    delete display;
    // Sound manager hook: delete the SoundManager here.
    delete parameters;
}

bool GameEngine::Initialise(const std::string& applicationKey, const std::string& version_,
                            const std::string& companyName, const std::string& productName_, int argc,
                            char** argv, float virtualScreenHeight)
{
    productName = productName_;
    version = version_;

    delete parameters;
    parameters = new ApplicationParameters(argc, argv);

    EventLogger& logger = EventLogger::Get();
    logger.Open(companyName, applicationKey, parameters->Has("/verbose"));
    logger.Stream() << "Event Log: " << productName << " " << version << "\n\n";
    logger.Stream() << "Operating System Information:\n"
                    << std::string(79, '-') << "\n"
                    << GetOperatingSystemInfo() << "\n\n";

    if (parameters->Has("/profile"))
        PerformanceProfiler::Get().Enable(companyName, applicationKey);

    if (parameters->Has("/utility") || parameters->HasHelp())
    {
        RunUtilityMode();
        return false;
    }

    // Profile manager hook: make sure the profile manager block exists and point it at
    // UserStorageLocator("Profiles").GetPath(companyName, applicationKey).

    if (platform::GetUserDataBase().empty())
    {
        ShowStartupError("Unable to locate user data folders.");
        return false;
    }
    if (!logger.IsOpen())
    {
        ShowStartupError("Unable to write to user data folders.");
        return false;
    }

    // Sound manager hook: default volumes (effects 90, music 100); disable it when parameters->HasNoSound().

    const std::string title = productName + " " + version;
    // Without a display the window library would abort the process instead of failing.
    if (!platform::IsDisplayAvailable())
    {
        logger.Stream() << "GameEngine::Initialise: no X display answers (DISPLAY is unset or unreachable)\n";
        ShowStartupError("Unable to create the game window.");
        return false;
    }
    if (display == nullptr ||
        !display->Create(title, virtualScreenHeight, parameters->HasWindow(), parameters->Has720()))
    {
        // Never leave a half-made window behind a failed start.
        if (display != nullptr)
            display->Close();
        ShowStartupError("Unable to create the game window.");
        return false;
    }
    display->SetScreenshotFolder(UserStorageLocator("Screenshots").GetPath(companyName, applicationKey));
    display->Clear(Colour(0, 0, 0, 255));
    display->UpdateDisplay();

    initialised = true;
    return true;
}

void GameEngine::RunUtilityMode()
{
    EventLogger& logger = EventLogger::Get();
    logger.Stream() << "*** Utility Mode - game will not start and output will go to console\n";
    OpenConsole();
    logger.SetConsoleMode(true);
    std::ostream& console = logger.Stream();
    console << "Lumora Utility Mode\n" << std::string(25, '-') << "\n\n";
    if (parameters->HasHelp())
        parameters->PrintHelp();
    parameters->PrintParameters();
    const bool succeeded = BatchUtilities::Get().Run(*parameters);
    // Only a terminal can answer the prompt; under a pipe, /dev/null or CI the program ends at once.
    if ((!succeeded || parameters->HasPause() || parameters->HasHelp()) && logger.IsConsoleMode() &&
        platform::IsInputTerminal())
    {
        console << "\nPress any key to continue...\n";
        console.flush();
        platform::WaitForKey();
    }
    console.flush();
}

void GameEngine::Start(GameState* firstState, float fadeSeconds, float fadeOverlap)
{
    if (states != nullptr && firstState != nullptr)
        states->ChangeState(firstState, fadeSeconds, fadeOverlap, false);
    if (display == nullptr || !display->IsOpen() || states == nullptr)
    {
        if (!initialised)
            ShowStartupError("GameEngine::Initialise must be called before GameEngine::Start");
        return;
    }
    PerformanceProfiler& profiler = PerformanceProfiler::Get();
    while (display->IsOpen())
    {
        profiler.BeginFrame();
        ProcessFrame();
        profiler.EndFrame();
    }
    if (!exitUrl.empty() && !platform::OpenUrl(exitUrl))
    {
        ShowStartupError(
            "Sorry, the game could not navigate to the required web page.\n\nPlease use your browser "
            "to visit: \n\n" +
            exitUrl);
    }
}

void GameEngine::ProcessFrame()
{
    CodeBlockTimer timer("GameEngine::ProcessFrame");
    if (states == nullptr)
        return;
    // Custom controls hook: CustomControlResource::Update() on the binding table, so this frame's
    // down/was-pressed states are current.
    states->Update();
    // Sound manager hook: UpdateLoops(), then UpdateMusicFaders().
    states->Draw(display);
    GameState* current = states->GetCurrent();
    if (display == nullptr)
        return;
    if (current != nullptr && current->ShowsMouseCursor())
        display->DrawMouseCursor();
    display->UpdateDisplay();
    display->ProcessEvents(states->GetCurrent());
}

std::string GameEngine::BuildStartupErrorText(const std::string& message)
{
    return "An error occurred during game startup.\n\n" + message +
           "\n\nPlease send a technical support message via the Kelmora website (" + supportHost + ")";
}

void GameEngine::ShowStartupError(const std::string& message)
{
    EventLogger::Get().Stream() << "GameEngine::ShowStartupError: " << message << "\n";
    EventLogger::Get().Stream().flush();
    platform::ShowErrorBox("Game Startup Error", BuildStartupErrorText(message));
}

const char* GameEngine::GetOperatingSystemInfo()
{
    if (operatingSystemInfo.empty())
        operatingSystemInfo = platform::GetOperatingSystemInfo();
    return operatingSystemInfo.c_str();
}

void GameEngine::OpenConsole()
{
    platform::PrepareConsole();
}

const char* GameEngine::GetProductName()
{
    return productName.c_str();
}

const char* GameEngine::GetVersion()
{
    return version.c_str();
}

IViewSettings* GameEngine::GetViewSettings()
{
    return display;
}

ICollisionChecker* GameEngine::GetCollisionChecker()
{
    return display;
}

IControlStatesFixed* GameEngine::GetControlStates()
{
    return display;
}

std::ostream& GameEngine::GetEventLog()
{
    return EventLogger::Get().Stream();
}

void GameEngine::ExitAndOpenUrl(const std::string& url)
{
    exitUrl = url;
    Exit();
}

void GameEngine::Exit()
{
    if (display != nullptr)
        display->Close();
}

// Services of modules still to come. Each answers null until its module is wired in here:
// the sprite, font and string registries from the display manager, the sound and music registries and the
// sound player from the sound manager, the binding table, custom controls, profiles and game settings from
// the profile manager block, and the process-wide web interface.
ISpriteResource* GameEngine::GetSpriteResource()
{
    return nullptr;
}

IFontResource* GameEngine::GetFontResource()
{
    return nullptr;
}

IStringResource* GameEngine::GetStringResource()
{
    return nullptr;
}

ISoundResource* GameEngine::GetSoundResource()
{
    return nullptr;
}

IMusicResource* GameEngine::GetMusicResource()
{
    return nullptr;
}

ICustomControlResource* GameEngine::GetCustomControlResource()
{
    return nullptr;
}

ISoundPlayer* GameEngine::GetSoundPlayer()
{
    return nullptr;
}

ICustomControls* GameEngine::GetCustomControls()
{
    return nullptr;
}

IPlayerProfiles* GameEngine::GetPlayerProfiles()
{
    return nullptr;
}

IGameConfig* GameEngine::GetGameConfig()
{
    return nullptr;
}

IWebInterface* GameEngine::GetWebInterface()
{
    return nullptr;
}
} // namespace lumora
