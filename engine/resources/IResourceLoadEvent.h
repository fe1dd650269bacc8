// Loading-progress callbacks, implemented by the game to draw its loading screen.
#pragma once

namespace lumora
{
class IView;

class IResourceLoadEvent
{
public:
    virtual void OnResourceLoading(IView* view, const char* name) = 0;
    virtual void OnFontLoaded(const char* name) = 0;
    virtual void OnSpriteSetLoaded(const char* name) = 0;
    virtual void OnSoundLoaded(const char* name) = 0;
    virtual void OnMusicLoaded(const char* name) = 0;
    virtual ~IResourceLoadEvent() = default;
};

// For loading that shows no progress: tools, benchmarks, the demo's recording and tests.
class SilentResourceLoadEvent : public IResourceLoadEvent
{
public:
    void OnResourceLoading(IView*, const char*) override {}
    void OnFontLoaded(const char*) override {}
    void OnSpriteSetLoaded(const char*) override {}
    void OnSoundLoaded(const char*) override {}
    void OnMusicLoaded(const char*) override {}
};
} // namespace lumora
