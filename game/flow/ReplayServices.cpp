// The services a recorded or replayed world reads through.
#include "game/flow/ReplayServices.h"

#include "game/world/Player.h"

namespace
{
// The controls the ship reads, as the bit or the analogue slot a frame keeps them in (-1: not kept).
int HeldBit(int id)
{
    // Returns the bit's value, used as a mask ORed into held. Any id not listed gives -1, and
    // IsDown then tries it as an analogue control.
    switch (id)
    {
    case Player::ControlFireCannons:
        return ReplayFrame::FireHeld;
    case Player::ControlChargeUpBomb:
        return ReplayFrame::BombHeld;
    case Player::ControlFireCannons + Player::SecondBinding:
        return ReplayFrame::FireHeldSecond;
    case Player::ControlChargeUpBomb + Player::SecondBinding:
        return ReplayFrame::BombHeldSecond;
    default:
        return -1;
    }
}

// Slots 0 to 3 are the first binding, 4 to 7 the second. They line up with analogueIds only while
// Up, Down, Left and Right are consecutive ids in that order. With Left at Up + 2, Left on the
// second binding gives 2 + 4 = 6.
int AnalogueSlot(int id)
{
    if (id >= Player::ControlUp && id <= Player::ControlRight)
        return id - Player::ControlUp;
    if (id >= Player::ControlUp + Player::SecondBinding && id <= Player::ControlRight + Player::SecondBinding)
        return id - Player::ControlUp - Player::SecondBinding + 4;
    return -1;
}

// Index i is the analogue slot that AnalogueSlot gives for the id.
constexpr int analogueIds[8] = {
    Player::ControlUp,
    Player::ControlDown,
    Player::ControlLeft,
    Player::ControlRight,
    Player::ControlUp + Player::SecondBinding,
    Player::ControlDown + Player::SecondBinding,
    Player::ControlLeft + Player::SecondBinding,
    Player::ControlRight + Player::SecondBinding,
};
// The only digital controls Sample polls, so only these can set held bits.
constexpr int heldIds[4] = {Player::ControlFireCannons, Player::ControlFireCannons + Player::SecondBinding,
                            Player::ControlChargeUpBomb, Player::ControlChargeUpBomb + Player::SecondBinding};
} // namespace

ReplayServices::ReplayServices(lumora::IGameServices& inner, bool sound) : inner(inner), sound(sound)
{
}

ReplayFrame ReplayServices::Sample(bool fastForwardHeld)
{
    ReplayFrame sampled;
    // Reads the inner services directly, not this object's getters, so a latched frame never feeds
    // back into a new sample. Without live controls the analogue values and held bits stay at
    // ReplayFrame's defaults.
    if (lumora::ICustomControls* live = inner.GetCustomControls())
    {
        for (std::size_t i = 0; i < 8; ++i)
            sampled.analogue[i] = live->GetAnalogue(analogueIds[i]);
        for (int id : heldIds)
            if (live->IsDown(id))
                sampled.held = static_cast<std::uint8_t>(sampled.held | HeldBit(id));
    }
    if (fastForwardHeld)
        sampled.held = static_cast<std::uint8_t>(sampled.held | ReplayFrame::FastForwardHeld);
    lumora::IViewSettings* settings = inner.GetViewSettings();
    // The world's own stand-in when there is no display.
    sampled.viewWidth = settings != nullptr ? settings->GetWidth() : 2080.0f;
    sampled.viewHeight = settings != nullptr ? settings->GetHeight() : 1200.0f;
    lumora::ISoundPlayer* player = inner.GetSoundPlayer();
    sampled.musicOffset = player != nullptr ? player->GetMusicPlayingOffset() : 0.0f;
    return sampled;
}

void ReplayServices::Latch(const ReplayFrame& latchedFrame)
{
    // The frame is copied, so the caller's frame may go away before Release.
    frame = latchedFrame;
    latched = true;
}

void ReplayServices::Release()
{
    latched = false;
}

lumora::IViewSettings* ReplayServices::GetViewSettings()
{
    // The view's size comes from the frame only between Latch and Release.
    return latched ? &view : inner.GetViewSettings();
}

lumora::ISoundPlayer* ReplayServices::GetSoundPlayer()
{
    // Without sound the world still needs the music's position, so it always has a player here.
    return latched || !sound ? &soundPlayer : inner.GetSoundPlayer();
}

lumora::ICustomControls* ReplayServices::GetCustomControls()
{
    return latched ? &controls : inner.GetCustomControls();
}

float ReplayServices::Controls::GetDeadZone()
{
    // The dead zone is not in a frame, so it comes from the live controls when there are any.
    lumora::ICustomControls* live = owner.inner.GetCustomControls();
    return live != nullptr ? live->GetDeadZone() : 10.0f;
}

bool ReplayServices::Controls::IsDown(int id)
{
    // Held bits are checked first. For analogue controls, any value above zero counts as down, and
    // any other id is never down.
    const int bit = HeldBit(id);
    if (bit >= 0)
        return (owner.frame.held & bit) != 0;
    const int slot = AnalogueSlot(id);
    return slot >= 0 && owner.frame.analogue[slot] > 0.0f;
}

float ReplayServices::Controls::GetAnalogue(int id)
{
    const int slot = AnalogueSlot(id);
    // Digital controls are reported as 0 or 1, taken from IsDown.
    if (slot >= 0)
        return owner.frame.analogue[slot];
    return IsDown(id) ? 1.0f : 0.0f;
}

const char* ReplayServices::Controls::GetControlName(int id)
{
    lumora::ICustomControls* live = owner.inner.GetCustomControls();
    return live != nullptr ? live->GetControlName(id) : "<none>";
}

lumora::ISoundPlayer* ReplayServices::Sound::Inner()
{
    // Every Sound method below treats null as silence: calls are dropped, and queries return 0 or
    // false.
    return owner.sound ? owner.inner.GetSoundPlayer() : nullptr;
}

void ReplayServices::Sound::SetSoundVolume(float percent)
{
    if (lumora::ISoundPlayer* player = Inner())
        player->SetSoundVolume(percent);
}

float ReplayServices::Sound::GetSoundVolume()
{
    lumora::ISoundPlayer* player = Inner();
    return player != nullptr ? player->GetSoundVolume() : 0.0f;
}

void ReplayServices::Sound::PlaySound(unsigned int channel, unsigned int soundId, float volume, float pitch)
{
    if (lumora::ISoundPlayer* player = Inner())
        player->PlaySound(channel, soundId, volume, pitch);
}

void ReplayServices::Sound::PlayLoop(unsigned int channel, unsigned int soundId, float volume, float pitch)
{
    if (lumora::ISoundPlayer* player = Inner())
        player->PlayLoop(channel, soundId, volume, pitch);
}

void ReplayServices::Sound::SetMusicVolume(float percent)
{
    if (lumora::ISoundPlayer* player = Inner())
        player->SetMusicVolume(percent);
}

float ReplayServices::Sound::GetMusicVolume()
{
    lumora::ISoundPlayer* player = Inner();
    return player != nullptr ? player->GetMusicVolume() : 0.0f;
}

void ReplayServices::Sound::PlayMusic(unsigned int musicId, float volume, float fadeSeconds, bool restart)
{
    if (lumora::ISoundPlayer* player = Inner())
        player->PlayMusic(musicId, volume, fadeSeconds, restart);
}

void ReplayServices::Sound::PauseMusic()
{
    if (lumora::ISoundPlayer* player = Inner())
        player->PauseMusic();
}

bool ReplayServices::Sound::IsMusicPlaying(unsigned int musicId)
{
    lumora::ISoundPlayer* player = Inner();
    return player != nullptr && player->IsMusicPlaying(musicId);
}

float ReplayServices::Sound::GetMusicDuration()
{
    lumora::ISoundPlayer* player = Inner();
    return player != nullptr ? player->GetMusicDuration() : 0.0f;
}

float ReplayServices::Sound::GetMusicPlayingOffset()
{
    // While latched, the recorded position is returned even with sound off. Unlatched with sound
    // off, it is 0.
    if (owner.latched)
        return owner.frame.musicOffset;
    lumora::ISoundPlayer* player = Inner();
    return player != nullptr ? player->GetMusicPlayingOffset() : 0.0f;
}

void ReplayServices::Sound::SetMusicPitch(float pitch)
{
    if (lumora::ISoundPlayer* player = Inner())
        player->SetMusicPitch(pitch);
}

float ReplayServices::Sound::GetMusicChannelAVolume()
{
    lumora::ISoundPlayer* player = Inner();
    return player != nullptr ? player->GetMusicChannelAVolume() : 0.0f;
}

float ReplayServices::Sound::GetMusicChannelBVolume()
{
    lumora::ISoundPlayer* player = Inner();
    return player != nullptr ? player->GetMusicChannelBVolume() : 0.0f;
}

float ReplayServices::View::GetWidth()
{
    // Width and height are read from the frame with no latch check, since GetViewSettings hands
    // out this view only while latched.
    return owner.frame.viewWidth;
}

float ReplayServices::View::GetHeight()
{
    return owner.frame.viewHeight;
}

void ReplayServices::View::SetBrightness(float brightness)
{
    // Brightness is not part of a frame, so it goes to the inner view settings.
    if (lumora::IViewSettings* settings = owner.inner.GetViewSettings())
        settings->SetBrightness(brightness);
}

void ReplayServices::View::ResetBrightness()
{
    if (lumora::IViewSettings* settings = owner.inner.GetViewSettings())
        settings->ResetBrightness();
}

float ReplayServices::View::GetBrightness()
{
    lumora::IViewSettings* settings = owner.inner.GetViewSettings();
    return settings != nullptr ? settings->GetBrightness() : 1.0f;
}
