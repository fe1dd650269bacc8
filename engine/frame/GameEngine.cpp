// The engine object: start-up sequence, utility mode, the frame loop and the service accessors.
#include "engine/frame/GameEngine.h"

#include "engine/audio/SoundManager.h"
#include "engine/collision/SpriteCollisionChecker.h"
#include "engine/display/DisplayManager.h"
#include "engine/frame/EngineGUIHost.h"
#include "engine/frame/EngineSystemDescription.h"
#include "engine/frame/ApplicationParameters.h"
#include "engine/frame/BatchUtilities.h"
#include "engine/frame/GameState.h"
#include "engine/frame/GameStateManager.h"
#include "engine/input/CustomControlManager.h"
#include "engine/profiles/PlayerProfileManager.h"
#include "engine/system/EventLogger.h"
#include "engine/web/WebInterface.h"
#include "engine/system/PerformanceProfiler.h"
#include "engine/system/Platform.h"
#include "engine/system/ResourceLocator.h"
#include "engine/system/UserFolderLock.h"
#include "engine/system/UserStorageLocator.h"

#include <new>
#include <strings.h>

namespace lumora
{
namespace
{
// The maker's host named in the support line of every start-up error.
const char* const supportHost = "www.kelmora.example";
} // namespace

GameEngine& GameEngine::Get()
{
    // A function-local static: it is built on the first call and destroyed at process exit, before
    // any singleton that was created earlier, such as those its constructor touches.
    static GameEngine instance;
    return instance;
}

GameEngine::GameEngine()
{
    // The log and the profiler must outlive the engine: statics are destroyed in reverse order of creation.
    EventLogger::Get();
    PerformanceProfiler::Get();
    // The profile manager and web interface are also created before the engine finishes
    // constructing, so they outlive it too. The sound manager reads its engine config from the
    // profile manager straight away.
    PlayerProfileManager::Get();
    WebInterface::Get();
    // The nothrow allocations leave a service null if memory runs out. The accessors and frame
    // steps below test for null rather than assume success.
    sound = new (std::nothrow) SoundManager(PlayerProfileManager::Get().GetEngineConfig());
    display = new (std::nothrow) DisplayManager();
    if (display != nullptr)
    {
        display->SetBrightnessSettings(&PlayerProfileManager::Get().GetEngineConfig());
        // The collision checker is built only when a display exists, because it works over the
        // display's sprite registry.
        collisions = new (std::nothrow) SpriteCollisionChecker(display->GetSprites());
    }
    states = new (std::nothrow) GameStateManager();
    guiHost = new (std::nothrow) EngineGUIHost(*this);
    systemDescription = new (std::nothrow) EngineSystemDescription(*this);
    // The web interface keeps this raw pointer, so the destructor unregisters it before deleting
    // the object.
    WebInterface::Get().SetSystemDescription(systemDescription);
}

GameEngine::~GameEngine()
{
    // Unregistering first means the web interface never points at a deleted description. The rest
    // are deleted in reverse order of creation, so the collision checker goes before the display
    // whose sprites it reads.
    WebInterface::Get().SetSystemDescription(nullptr);
    delete systemDescription;
    delete guiHost;
    delete states;
    delete collisions;
    delete display;
    delete sound;
    delete parameters;
}

bool GameEngine::Initialise(const std::string& applicationKey, const std::string& version_,
                            const std::string& companyName, const std::string& productName_, int argc,
                            char** argv, float virtualScreenHeight)
{
    productName = productName_;
    version = version_;

    // Initialise can run more than once; the previous parameters are replaced. This plain new
    // throws on failure, unlike the nothrow ones in the constructor.
    delete parameters;
    parameters = new ApplicationParameters(argc, argv);

    // Nothing is written before the user folder is known and no other game holds it. Utility mode needs
    // neither: without them it writes to the console only.
    const bool utility = parameters->Has("/utility") || parameters->HasHelp();
    const std::string dataBase = platform::GetUserDataBase();
    if (dataBase.empty() && !utility)
    {
        ShowStartupError("Unable to locate user data folders.");
        return false;
    }
    // Failed remains the result when there is no base folder. For that reason, the later checks
    // test dataBase.empty() as well as the lock result.
    UserFolderLock::Result lock = UserFolderLock::Result::Failed;
    if (!dataBase.empty())
        lock = userFolderLock.Acquire(dataBase + "/" + companyName + "/" + applicationKey);
    // Only a lock held by another process stops a normal start. A lock that merely failed lets the
    // game run and is reported in the log below. Utility mode ignores both cases.
    if (lock == UserFolderLock::Result::HeldElsewhere && !utility)
    {
        // The message shows the lock path cut just after its last '/', naming the folder. For
        // example, "a/b/c" becomes "a/b/".
        ShowStartupError("The game is already running for this user.\n\nOnly one copy at a time may use " +
                         userFolderLock.GetPath().substr(0, userFolderLock.GetPath().rfind('/') + 1));
        return false;
    }

    EventLogger& logger = EventLogger::Get();
    // In a normal run this point is reached only with a base folder and no foreign lock, so the
    // log is always attempted. In utility mode it may be skipped.
    if (lock != UserFolderLock::Result::HeldElsewhere && !dataBase.empty())
        logger.Open(companyName, applicationKey, parameters->Has("/verbose"));
    if (lock == UserFolderLock::Result::Failed && !dataBase.empty())
        logger.Stream() << "GameEngine::Initialise: cannot lock " << userFolderLock.GetPath() << ": "
                        << userFolderLock.GetError() << "\n";
    logger.Stream() << "Event Log: " << productName << " " << version << "\n\n";
    logger.Stream() << "Operating System Information:\n"
                    << std::string(79, '-') << "\n"
                    << GetOperatingSystemInfo() << "\n\n";

    // The profiler is enabled only under the same conditions as the log, since it too writes into
    // the user folder.
    if (parameters->Has("/profile") && lock != UserFolderLock::Result::HeldElsewhere && !dataBase.empty())
        PerformanceProfiler::Get().Enable(companyName, applicationKey);

    if (utility)
    {
        // Utility mode returns false so the caller never starts the game. exitStatus, set inside,
        // records whether the command succeeded.
        RunUtilityMode();
        return false;
    }

    PlayerProfileManager::Get().Initialise(companyName, applicationKey);

    // The newsletter's server may be replaced, so the form can be tried against a local one.
    static const char newsletterSwitch[] = "/newsletterserver=";
    // Every argument is scanned, and each matching switch is applied in turn. The prefix match
    // ignores case, and the server is the remainder. For example,
    // "/NewsletterServer=localhost:8080" gives "localhost:8080".
    for (int i = 1; i < parameters->GetCount(); ++i)
    {
        const char* argument = parameters->GetArgument(i);
        if (argument == nullptr || strncasecmp(argument, newsletterSwitch, sizeof newsletterSwitch - 1) != 0)
            continue;
        const std::string server = argument + sizeof newsletterSwitch - 1;
        if (WebInterface::Get().SetServer(server))
            logger.Stream() << "Newsletter server: " << server << "\n";
        else
            logger.Stream() << "GameEngine::Initialise: ignoring the newsletter server \"" << server
                            << "\" (expected host:port)\n";
    }

    // A normal run must have its log open by now. If not, the start-up error names the log path
    // and the reason it failed to open.
    if (!logger.IsOpen())
    {
        ShowStartupError("Unable to write to user data folders.\n\n" + logger.GetPath() + ": " +
                         logger.GetOpenError());
        return false;
    }
    // Without its sprite sets the game can draw nothing; say where they were looked for.
    const ResourceLocator sprites("Sprites");
    if (!sprites.Exists())
    {
        std::string folders;
        for (const std::string& folder : sprites.GetCandidates())
            folders += "\n" + folder;
        ShowStartupError("Unable to locate the game's data folders. No \"Sprites\" folder in:" + folders);
        return false;
    }

    if (sound != nullptr)
    {
        sound->SetDefaultVolumes(90, 100);
        if (parameters->HasNoSound())
            sound->Disable();
        // Probe the audio device now, so a missing one is logged at start-up rather than at the first load.
        sound->IsSilent();
    }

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
    // The handler captures nothing and only writes to the log.
    platform::SetDisplayLostHandler(
        []
        {
            EventLogger::Get().Stream()
                << "GameEngine: the connection to the X server was lost; the game ends with exit status 1\n";
        });
    // Screenshots go to a folder that depends on both companyName and applicationKey.
    display->SetScreenshotFolder(UserStorageLocator("Screenshots").GetPath(companyName, applicationKey));
    // The pilot's bindings read the live controls; sounds and music redraw the loading screen as they load.
    PlayerProfileManager::Get().GetCustomControls().SetControlStates(display);
    if (sound != nullptr)
    {
        // The callback captures this and reads display each time it is called.
        sound->SetLoadingView(display, [this] { display->PresentLoadingFrame(); });
    }
    // One black frame is shown at once, so the window is black until the first state draws.
    display->Clear(Colour(0, 0, 0, 255));
    display->UpdateDisplay();

    // This is set only on full success. Start reads it to decide whether a closed display means
    // Initialise was never called.
    initialised = true;
    return true;
}

void GameEngine::RunUtilityMode()
{
    EventLogger& logger = EventLogger::Get();
    // This line reaches the log before SetConsoleMode switches the logger's stream to the console.
    logger.Stream() << "*** Utility Mode - game will not start and output will go to console\n";
    OpenConsole();
    logger.SetConsoleMode(true);
    std::ostream& console = logger.Stream();
    console << "Lumora Utility Mode\n" << std::string(25, '-') << "\n\n";
    if (parameters->HasHelp())
        parameters->PrintHelp();
    parameters->PrintParameters();
    // Batch commands run after the help and the parameter listing. A failed command makes the
    // process exit with status 1.
    const bool succeeded = BatchUtilities::Get().Run(*parameters);
    if (!succeeded)
        exitStatus = 1;
    // Only a terminal can answer the prompt; under a pipe, /dev/null or CI the program ends at once.
    if ((!succeeded || parameters->HasPause() || parameters->HasHelp()) && logger.IsConsoleMode() &&
        platform::IsInputTerminal())
    {
        console << "\nPress any key to continue...\n";
        console.flush();
        platform::WaitForKey();
    }
    // Flushes so that all utility output reaches the console before Initialise returns false.
    console.flush();
}

void GameEngine::Start(GameState* firstState, float fadeSeconds, float fadeOverlap)
{
    // The first state is entered before the display check. It is therefore activated even when the
    // loop below never runs.
    if (states != nullptr && firstState != nullptr)
        states->ChangeState(firstState, fadeSeconds, fadeOverlap, false);
    if (display == nullptr || !display->IsOpen() || states == nullptr)
    {
        // Only an uninitialised engine gets a message here. A display that is missing or already
        // closed after a successful Initialise returns quietly.
        if (!initialised)
            ShowStartupError("GameEngine::Initialise must be called before GameEngine::Start");
        return;
    }
    PerformanceProfiler& profiler = PerformanceProfiler::Get();
    // Each pass is one frame. Exit and ExitAndOpenUrl close the display, which ends the loop after
    // the current frame.
    while (display->IsOpen())
    {
        profiler.BeginFrame();
        ProcessFrame();
        profiler.EndFrame();
    }
    // The address is opened only after the loop, once the window is closed. If opening fails, the
    // address is shown so the user can visit it by hand.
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
    // Frame order: bindings refresh first, then the state update (which also advances the fade),
    // then sound loops and music faders, then drawing, the cursor, presenting, and events last.
    PlayerProfileManager::Get().GetCustomControls().GetResource().Update();
    states->Update();
    if (sound != nullptr)
    {
        {
            CodeBlockTimer loopsTimer("SoundManager::UpdateLoops");
            sound->UpdateLoops();
        }
        CodeBlockTimer fadersTimer("SoundManager::UpdateMusicFaders");
        sound->UpdateMusicFaders();
    }
    // Draw runs even without a display and passes a null view, which GameState::Draw accepts.
    states->Draw(display);
    GameState* current = states->GetCurrent();
    if (display == nullptr)
        return;
    if (current != nullptr && current->ShowsMouseCursor())
        display->DrawMouseCursor();
    display->UpdateDisplay();
    // The current state is read again here rather than reusing current. The earlier value is used
    // only to decide the mouse cursor.
    display->ProcessEvents(states->GetCurrent());
}

std::string GameEngine::BuildStartupErrorText(const std::string& message)
{
    // For example, message "X" yields the fixed first line, a blank line, "X", a blank line, and
    // then the support line.
    return "An error occurred during game startup.\n\n" + message +
           "\n\nPlease send a technical support message via the Kelmora website (" + supportHost + ")";
}

void GameEngine::ShowStartupError(const std::string& message)
{
    // The failure status is set first. The log is flushed before the box appears, so the message
    // is written even while the box waits for the user.
    exitStatus = 1;
    EventLogger::Get().Stream() << "GameEngine::ShowStartupError: " << message << "\n";
    EventLogger::Get().Stream().flush();
    platform::ShowErrorBox("Game Startup Error", BuildStartupErrorText(message));
}

const char* GameEngine::GetOperatingSystemInfo()
{
    // Asked for once and cached. Later calls return the same buffer, because the string is
    // refilled only while it is empty.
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

IGUIHost* GameEngine::GetGUIHost()
{
    return guiHost;
}

IViewSettings* GameEngine::GetViewSettings()
{
    // The display manager serves as both the view settings and the control states, so both are
    // null when it could not be allocated.
    return display;
}

ICollisionChecker* GameEngine::GetCollisionChecker()
{
    return collisions;
}

IControlStatesFixed* GameEngine::GetControlStates()
{
    return display;
}

std::ostream& GameEngine::GetEventLog()
{
    return EventLogger::Get().Stream();
}

std::string GameEngine::GetDate()
{
    return platform::GetLocalDate();
}

void GameEngine::ExitAndOpenUrl(const std::string& url)
{
    // Exit only closes the window. Start opens the stored address after its loop notices the
    // closed display.
    exitUrl = url;
    Exit();
}

void GameEngine::Exit()
{
    if (display != nullptr)
        display->Close();
}

ISpriteResource* GameEngine::GetSpriteResource()
{
    // Resource accessors return null when the manager that owns the resource could not be
    // allocated.
    return display != nullptr ? &display->GetSprites() : nullptr;
}

IFontResource* GameEngine::GetFontResource()
{
    return display != nullptr ? &display->GetFonts() : nullptr;
}

IStringResource* GameEngine::GetStringResource()
{
    return display != nullptr ? &display->GetStrings() : nullptr;
}

ISoundResource* GameEngine::GetSoundResource()
{
    return sound != nullptr ? &sound->GetSoundResource() : nullptr;
}

IMusicResource* GameEngine::GetMusicResource()
{
    return sound != nullptr ? &sound->GetMusicResource() : nullptr;
}

ICustomControlResource* GameEngine::GetCustomControlResource()
{
    // The custom-control services come from the profile manager, not from the engine's own fields.
    return &PlayerProfileManager::Get().GetCustomControls().GetResource();
}

ISoundPlayer* GameEngine::GetSoundPlayer()
{
    return sound;
}

ICustomControls* GameEngine::GetCustomControls()
{
    return &PlayerProfileManager::Get().GetCustomControls();
}

IPlayerProfiles* GameEngine::GetPlayerProfiles()
{
    return &PlayerProfileManager::Get();
}

IGameConfig* GameEngine::GetGameConfig()
{
    return &PlayerProfileManager::Get().GetGameConfig();
}

IWebInterface* GameEngine::GetWebInterface()
{
    return &WebInterface::Get();
}
} // namespace lumora
