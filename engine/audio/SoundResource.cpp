// Loading sound effects by identifier.
#include "engine/audio/SoundResource.h"

#include "engine/audio/IAudioBackEnd.h"
#include "engine/resources/IResourceLoadEvent.h"
#include "engine/system/EventLogger.h"
#include "engine/system/ResourceLocator.h"

namespace lumora
{
// Load appends the name directly to the folder, so the folder acts as a path prefix.
SoundResource::SoundResource(BufferFactory createBuffer_, std::string folderPath, std::ostream* eventLog_)
    : createBuffer(std::move(createBuffer_)), folder(std::move(folderPath)), eventLog(eventLog_)
{
    if (folder.empty())
        folder = ResourceLocator("sounds").GetPath();
}

SoundResource::~SoundResource() = default;

std::ostream& SoundResource::Log()
{
    return eventLog != nullptr ? *eventLog : EventLogger::Get().Stream();
}

void SoundResource::SetLoadingView(IView* view, std::function<void()> present)
{
    loadingView = view;
    presentLoadingFrame = std::move(present);
}

// All loaded buffers are dropped; afterwards only ids below count can be loaded.
void SoundResource::AllocateIdentifiers(unsigned int count)
{
    table.clear();
    table.resize(count);
}

void SoundResource::Load(IResourceLoadEvent& listener, unsigned int id, const char* name)
{
    if (name == nullptr)
        name = "";
    // The loading screen is updated before the id is checked, so a refused id still shows
    // progress; only a slot in range reaches OnSoundLoaded.
    listener.OnResourceLoading(loadingView, name);
    if (presentLoadingFrame)
        presentLoadingFrame();

    const std::string path = folder + name + "." + "wav";
    if (id >= table.size())
    {
        Log() << "Unable to load sound resource \"" << name << "\" (id " << id
              << "). Sounds array allocation not sufficient (size: " << table.size()
              << "). Ensure AllocateIdentifiers called with maximum sound ID.\n";
        return;
    }

    Log() << "Loading Sound: " << path << "\n";
    // A fresh buffer replaces any earlier one for this id. Without a factory the slot stays null
    // and the load counts as failed.
    table[id] = createBuffer ? createBuffer() : nullptr;
    std::string error;
    const bool loaded = table[id] != nullptr && table[id]->LoadFromFile(path, error);
    Log() << (loaded ? " - OK" : " - FAILED!") << "\n";
    if (!loaded && !error.empty())
        Log() << "SoundResource::Load: " << error << "\n";
    listener.OnSoundLoaded(name);
}

// A failed load leaves its buffer in the table, so IsLoaded is checked here before returning it.
const IAudioBuffer* SoundResource::GetBuffer(unsigned int id) const
{
    if (id >= table.size() || table[id] == nullptr || !table[id]->IsLoaded())
        return nullptr;
    return table[id].get();
}
} // namespace lumora
