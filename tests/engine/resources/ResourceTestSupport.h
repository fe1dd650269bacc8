// A load listener that records what the registries report, for the registry tests.
#pragma once

#include "engine/resources/IResourceLoadEvent.h"

#include <string>
#include <vector>

namespace resource_test
{
// Records each callback as its kind followed by the name, in call order, so a test compares the
// whole sequence against one vector.
class RecordingListener : public lumora::IResourceLoadEvent
{
public:
    void OnResourceLoading(lumora::IView* view, const char* name) override
    {
        calls.push_back(std::string("loading ") + name);
        // Keeps only the view passed to the most recent loading call.
        lastView = view;
    }
    void OnFontLoaded(const char* name) override { calls.push_back(std::string("font ") + name); }
    void OnSpriteSetLoaded(const char* name) override { calls.push_back(std::string("sprites ") + name); }
    void OnSoundLoaded(const char* name) override { calls.push_back(std::string("sound ") + name); }
    void OnMusicLoaded(const char* name) override { calls.push_back(std::string("music ") + name); }

    std::vector<std::string> calls;
    lumora::IView* lastView = nullptr;
};
} // namespace resource_test
