// Loading scrambled music tracks by identifier.
#include "engine/audio/MusicResource.h"

#include "engine/audio/SoundFileDecoder.h"
#include "engine/resources/IResourceLoadEvent.h"
#include "engine/system/EventLogger.h"
#include "engine/system/ResourceLocator.h"

namespace lumora
{
// An empty folderPath is replaced by the located folder here, so later paths never start bare;
// Load appends the track name to the folder with no separator, so a folder passed in needs its
// trailing separator.
MusicResource::MusicResource(std::string folderPath, std::ostream* eventLog_)
    : folder(std::move(folderPath)), eventLog(eventLog_)
{
    if (folder.empty())
        folder = ResourceLocator("sounds").GetPath();
}

// The stream given to the constructor takes precedence; without one, every message goes to the
// engine's event log.
std::ostream& MusicResource::Log()
{
    return eventLog != nullptr ? *eventLog : EventLogger::Get().Stream();
}

void MusicResource::SetLoadingView(IView* view, std::function<void()> present)
{
    loadingView = view;
    presentLoadingFrame = std::move(present);
}

// The handler runs before clear destroys the old buffers, so streams can let go of them first;
// every new slot starts empty, and GetBuffer returns null for it until Load fills it.
void MusicResource::AllocateIdentifiers(unsigned int count)
{
    if (releaseHandler)
        releaseHandler();
    table.clear();
    table.resize(count);
}

// The listener always hears OnResourceLoading, but hears OnMusicLoaded only when id is in range,
// even when reading or checking failed. A failed track leaves its slot empty instead of stopping
// the loading sequence. Example: folder "/game/sounds/" and name "title" give
// "/game/sounds/title.scr".
void MusicResource::Load(IResourceLoadEvent& listener, unsigned int id, const char* name)
{
    if (name == nullptr)
        name = "";
    listener.OnResourceLoading(loadingView, name);
    if (presentLoadingFrame)
        presentLoadingFrame();

    const std::string path = folder + name + "." + "scr";
    if (id >= table.size())
    {
        Log() << "Unable to load music resource \"" << name << "\" (id " << id
              << "). Sounds array allocation not sufficient (size: " << table.size()
              << "). Ensure AllocateIdentifiers called with maximum music ID.\n";
        return;
    }

    Log() << "Loading Music: " << path << "\n";
    // LoadFromFile replaces the slot's contents, which a playing stream may still be reading.
    if (releaseHandler)
        releaseHandler();
    if (table[id].LoadFromFile(path, &Log()))
    {
        // Reading the bytes is not enough: a track the stream cannot decode would play as silence.
        std::string error;
        if (SoundFileDecoder::CheckMusic(table[id].GetData(), table[id].GetSize(), error))
            Log() << " - OK\n";
        else
        {
            table[id].Release();
            Log() << " - FAILED!\n"
                  << "MusicResource::Load: " << path << ": " << error << "\n";
        }
    }
    listener.OnMusicLoaded(name);
}

const ScrambledFileBuffer* MusicResource::GetBuffer(unsigned int id) const
{
    if (id >= table.size() || !table[id].HasData())
        return nullptr;
    return &table[id];
}
} // namespace lumora
