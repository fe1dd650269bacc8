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
} // namespace lumora
