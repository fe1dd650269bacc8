// The sound-effect registry owned by the sound manager.
#pragma once

#include "engine/resources/ISoundResource.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace lumora
{
class IAudioBuffer;
class IView;

class SoundResource : public ISoundResource
{
public:
    using BufferFactory = std::function<std::unique_ptr<IAudioBuffer>()>;

    // createBuffer makes empty buffers of the audio back end in use. folderPath empty: the
    // "sounds" folder beside the executable's folder. eventLog null: the engine's event log.
    explicit SoundResource(BufferFactory createBuffer, std::string folderPath = std::string(),
                           std::ostream* eventLog = nullptr);
    ~SoundResource() override;

    void AllocateIdentifiers(unsigned int count) override;
    void Load(IResourceLoadEvent& listener, unsigned int id, const char* name) override;

    // The drawing interface handed to the listener, and what processes window events and
    // presents the frame after it drew (set by the engine once the display exists).
    void SetLoadingView(IView* view, std::function<void()> present);

    unsigned int GetCount() const { return static_cast<unsigned int>(table.size()); }
    // Null when id is out of range or its file did not load.
    const IAudioBuffer* GetBuffer(unsigned int id) const;
    const std::string& GetFolder() const { return folder; }

private:
    std::ostream& Log();

    BufferFactory createBuffer;
    std::string folder;
    std::vector<std::unique_ptr<IAudioBuffer>> table;
    IView* loadingView = nullptr;
    std::function<void()> presentLoadingFrame;
    std::ostream* eventLog;
};
} // namespace lumora
