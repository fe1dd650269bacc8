// The music registry owned by the sound manager; its buffers outlive the streams that play them.
#pragma once

#include "engine/resources/IMusicResource.h"
#include "engine/resources/ScrambledFileBuffer.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lumora
{
class IView;

class MusicResource : public IMusicResource
{
public:
    // folderPath empty: the "sounds" folder beside the executable's folder. eventLog null: the
    // engine's event log.
    explicit MusicResource(std::string folderPath = std::string(), std::ostream* eventLog = nullptr);

    void AllocateIdentifiers(unsigned int count) override;
    void Load(IResourceLoadEvent& listener, unsigned int id, const char* name) override;

    void SetLoadingView(IView* view, std::function<void()> present);
    // Called before any buffer is freed or replaced, so that streams reading it can let go first.
    void SetReleaseHandler(std::function<void()> handler) { releaseHandler = std::move(handler); }

    unsigned int GetCount() const { return static_cast<unsigned int>(table.size()); }
    // Null when id is out of range or the slot holds no data.
    const ScrambledFileBuffer* GetBuffer(unsigned int id) const;
    const std::string& GetFolder() const { return folder; }

private:
    std::ostream& Log();

    std::string folder;
    std::vector<ScrambledFileBuffer> table;
    IView* loadingView = nullptr;
    std::function<void()> presentLoadingFrame;
    std::function<void()> releaseHandler;
    std::ostream* eventLog;
};
} // namespace lumora
