// The engine's services as a world sees them when its games are recorded or played back. Outside a frame it
// passes everything through; during a frame it answers the controls, the music's position and the view's
// size from one ReplayFrame, so that what the world reads is exactly what the replay holds.
#pragma once

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IViewSettings.h"
#include "engine/frame/IGameServices.h"
#include "engine/input/ICustomControls.h"
#include "game/flow/Replay.h"

class ReplayServices : public lumora::IGameServices
{
public:
    // inner: the services everything else goes to. With sound false, no effect or track reaches the inner
    // sound player (a demo behind the menu keeps the menu's music).
    explicit ReplayServices(lumora::IGameServices& inner, bool sound = true);

    // Sprites and collisions of the caller's instead of the inner services' (a world recorded without a
    // display still collides as on screen). Null for the inner services'.
    void UseSprites(lumora::ISpriteResource* sprites, lumora::ICollisionChecker* collisions)
    {
        ownSprites = sprites;
        ownCollisions = collisions;
    }

    // What the world would read now from the inner services.
    ReplayFrame Sample(bool fastForwardHeld);
    // From now until Release, the world reads frame.
    void Latch(const ReplayFrame& frame);
    void Release();
    bool IsLatched() const { return latched; }

    const char* GetProductName() override { return inner.GetProductName(); }
    const char* GetVersion() override { return inner.GetVersion(); }
    lumora::IViewSettings* GetViewSettings() override;
    lumora::ISpriteResource* GetSpriteResource() override
    {
        return ownSprites != nullptr ? ownSprites : inner.GetSpriteResource();
    }
    lumora::IFontResource* GetFontResource() override { return inner.GetFontResource(); }
    lumora::IStringResource* GetStringResource() override { return inner.GetStringResource(); }
    lumora::ISoundResource* GetSoundResource() override { return inner.GetSoundResource(); }
    lumora::IMusicResource* GetMusicResource() override { return inner.GetMusicResource(); }
    lumora::ICustomControlResource* GetCustomControlResource() override
    {
        return inner.GetCustomControlResource();
    }
    lumora::ICollisionChecker* GetCollisionChecker() override
    {
        return ownCollisions != nullptr ? ownCollisions : inner.GetCollisionChecker();
    }
    lumora::ISoundPlayer* GetSoundPlayer() override;
    lumora::IControlStatesFixed* GetControlStates() override { return inner.GetControlStates(); }
    lumora::ICustomControls* GetCustomControls() override;
    lumora::IPlayerProfiles* GetPlayerProfiles() override { return inner.GetPlayerProfiles(); }
    lumora::IGameConfig* GetGameConfig() override { return inner.GetGameConfig(); }
    lumora::IWebInterface* GetWebInterface() override { return inner.GetWebInterface(); }
    std::ostream& GetEventLog() override { return inner.GetEventLog(); }
    std::string GetDate() override { return inner.GetDate(); }
    void ExitAndOpenUrl(const std::string& url) override { inner.ExitAndOpenUrl(url); }
    void Exit() override { inner.Exit(); }

private:
    class Controls : public lumora::ICustomControls
    {
    public:
        explicit Controls(ReplayServices& owner) : owner(owner) {}
        void SetDeadZone(float) override {}
        void ResetDeadZone() override {}
        float GetDeadZone() override;
        bool WasPressed(int) override { return false; }
        bool IsDown(int id) override;
        float GetAnalogue(int id) override;
        const char* GetControlName(int id) override;

    private:
        ReplayServices& owner;
    };

    class Sound : public lumora::ISoundPlayer
    {
    public:
        explicit Sound(ReplayServices& owner) : owner(owner) {}
        void SetSoundVolume(float percent) override;
        float GetSoundVolume() override;
        void PlaySound(unsigned int channel, unsigned int soundId, float volume, float pitch) override;
        void PlayLoop(unsigned int channel, unsigned int soundId, float volume, float pitch) override;
        void SetMusicVolume(float percent) override;
        float GetMusicVolume() override;
        void PlayMusic(unsigned int musicId, float volume, float fadeSeconds, bool restart) override;
        void PauseMusic() override;
        bool IsMusicPlaying(unsigned int musicId) override;
        float GetMusicDuration() override;
        float GetMusicPlayingOffset() override;
        void SetMusicPitch(float pitch) override;
        float GetMusicChannelAVolume() override;
        float GetMusicChannelBVolume() override;

    private:
        // The inner player when sound goes through, else null.
        lumora::ISoundPlayer* Inner();
        ReplayServices& owner;
    };

    class View : public lumora::IViewSettings
    {
    public:
        explicit View(ReplayServices& owner) : owner(owner) {}
        float GetWidth() override;
        float GetHeight() override;
        void SetBrightness(float brightness) override;
        void ResetBrightness() override;
        float GetBrightness() override;

    private:
        ReplayServices& owner;
    };

    lumora::IGameServices& inner;
    bool sound;
    bool latched = false;
    ReplayFrame frame;
    lumora::ISpriteResource* ownSprites = nullptr;
    lumora::ICollisionChecker* ownCollisions = nullptr;
    Controls controls{*this};
    Sound soundPlayer{*this};
    View view{*this};
};
