// Sound effects, per-frame loop requests, and the two-channel music cross-fader.
#include "engine/audio/SoundManager.h"

#include "engine/audio/AudioDeviceProbe.h"
#include "engine/audio/SfmlAudioBackEnd.h"
#include "engine/audio/SilentAudioBackEnd.h"
#include "engine/system/FrameRate.h"
#include "engine/system/IGameConfig.h"
#include "engine/system/EventLogger.h"

#include <algorithm>

namespace lumora
{
namespace
{
float ClampPercent(float percent)
{
    if (!(percent >= 0.0f))
        return 0.0f;
    return percent > 100.0f ? 100.0f : percent;
}

int ClampPercent(int percent)
{
    return std::min(std::max(percent, 0), 100);
}
} // namespace

// Voices and music streams are not made here; the sound registry's buffer factory and every
// playback entry point call BackEnd(), which picks the back end and creates them on first use. The
// music registry gets a callback that closes both streams and captures this.
SoundManager::SoundManager(IGameConfig& settings_)
    : settings(&settings_), sounds([this] { return BackEnd().CreateBuffer(); }), music()
{
    // Zero-filled arrays would name sound 0 as playing or requested, so both start at the kNoSound
    // marker.
    loopPlaying.fill(kNoSound);
    loopRequested.fill(kNoSound);
    music.SetReleaseHandler([this] { ReleaseMusicStreams(); });
}

SoundManager::SoundManager(IGameConfig& settings_, std::unique_ptr<IAudioBackEnd> backEnd_,
                           const std::string& soundsFolder, std::ostream* eventLog_)
    : backEnd(std::move(backEnd_)), settings(&settings_), eventLog(eventLog_),
      sounds([this] { return BackEnd().CreateBuffer(); }, soundsFolder, eventLog_),
      music(soundsFolder, eventLog_)
{
    loopPlaying.fill(kNoSound);
    loopRequested.fill(kNoSound);
    music.SetReleaseHandler([this] { ReleaseMusicStreams(); });
    // A back end given here gets its voices at once; a null one leaves the choice to the first
    // BackEnd() call, which honours Disable and device probing.
    if (backEnd)
        CreateVoices();
}

SoundManager::~SoundManager()
{
    // The streams go before the registry's buffers they read from.
    ReleaseMusicStreams();
    // The handler captures this, and the music registry is destroyed after this body, so it must
    // no longer be able to call back in.
    music.SetReleaseHandler(nullptr);
}

// A null eventLog falls back to the engine's shared event log stream.
std::ostream& SoundManager::Log()
{
    return eventLog != nullptr ? *eventLog : EventLogger::Get().Stream();
}

IGameConfig& SoundManager::Settings()
{
    return *settings;
}

// The back end is chosen once and then kept; only Disable replaces it afterwards.
IAudioBackEnd& SoundManager::BackEnd()
{
    if (!backEnd)
    {
        // Asked once, before any other audio call: without a device the library would still
        // appear to play music while its clock stays at zero.
        if (disabled)
            backEnd = std::make_unique<SilentAudioBackEnd>();
        else if (AudioDeviceProbe::IsDeviceAvailable())
            backEnd = std::make_unique<SfmlAudioBackEnd>();
        else
        {
            Log() << "SoundManager::Initialise: no audio device could be opened; the game runs without "
                     "sound.\n";
            backEnd = std::make_unique<SilentAudioBackEnd>();
        }
        // CreateVoices dereferences backEnd, so it runs only after backEnd has been set above.
        CreateVoices();
    }
    return *backEnd;
}

// Assigning new voices destroys the old ones, which must still have their back end alive at that
// moment; Disable relies on this order. Each loop channel is marked idle because the fresh voice
// plays nothing.
void SoundManager::CreateVoices()
{
    for (unsigned int channel = 0; channel < kChannelCount; ++channel)
    {
        oneShotA[channel] = backEnd->CreateVoice();
        oneShotB[channel] = backEnd->CreateVoice();
        loopVoices[channel] = backEnd->CreateVoice();
        loopPlaying[channel] = kNoSound;
    }
    for (MusicChannel* channel : {&musicChannelA, &musicChannelB})
    {
        channel->stream = backEnd->CreateMusicStream();
        channel->musicId = MusicChannel::kNoMusic;
        channel->targetVolume = 0.0f;
        channel->fadeStep = 0.0f;
    }
}

// Forgetting the track id makes a later PlayMusic reopen the track instead of treating the closed
// stream as still loaded, and makes IsMusicPlaying false.
void SoundManager::ReleaseMusicStreams()
{
    for (MusicChannel* channel : {&musicChannelA, &musicChannelB})
    {
        if (channel->stream)
            channel->stream->Close();
        channel->musicId = MusicChannel::kNoMusic;
    }
}

// Stored unclamped; the volume getters clamp whatever the profile or these defaults give.
void SoundManager::SetDefaultVolumes(int soundPercent, int musicPercent)
{
    soundVolumeDefault = soundPercent;
    musicVolumeDefault = musicPercent;
}

// The flag alone is enough when no back end exists yet, because BackEnd() then chooses the silent
// one. A back end that is already silent is left as it is.
void SoundManager::Disable()
{
    disabled = true;
    if (backEnd && !backEnd->IsSilent())
    {
        // Buffers already loaded stay valid: silent voices never read them.
        ReleaseMusicStreams();
        for (unsigned int channel = 0; channel < kChannelCount; ++channel)
        {
            oneShotA[channel]->Stop();
            oneShotB[channel]->Stop();
            loopVoices[channel]->Stop();
        }
        std::unique_ptr<IAudioBackEnd> silent = std::make_unique<SilentAudioBackEnd>();
        // After the swap, backEnd is the silent one that CreateVoices builds on, while the real
        // one, held in silent, stays alive as its voices and streams are destroyed.
        std::swap(backEnd, silent);
        CreateVoices();
        // The real back end goes last, after everything made from it above was replaced.
        silent.reset();
    }
}

// Asking forces the back end to be chosen if that has not happened yet.
bool SoundManager::IsSilent()
{
    return BackEnd().IsSilent();
}

void SoundManager::SetLoadingView(IView* view, const std::function<void()>& present)
{
    sounds.SetLoadingView(view, present);
    music.SetLoadingView(view, present);
}

// The clamped value is truncated to a whole percent, e.g. 55.9 becomes 55. Effects pick it up only
// when UpdateLoops next refreshes soundVolumeFactor.
void SoundManager::SetSoundVolume(float percent)
{
    Settings().SetInt(SoundVolumeKey, static_cast<int>(ClampPercent(percent)), false);
}

float SoundManager::GetSoundVolume()
{
    // A hand-edited profile must not turn the gain up beyond full volume.
    return static_cast<float>(ClampPercent(Settings().GetInt(SoundVolumeKey, soundVolumeDefault)));
}

// Rescaling by the ratio of new to old master keeps a fade in progress in proportion. E.g. going
// from 80 to 40 gives a ratio of 0.5, so a stream at 60 drops to 30. An old master of 0 gives a
// ratio of 0 rather than dividing by zero.
void SoundManager::SetMusicVolume(float percent)
{
    const float oldMaster = GetMusicVolume() / 100.0f;
    Settings().SetInt(MusicVolumeKey, static_cast<int>(ClampPercent(percent)), false);
    const float newMaster = GetMusicVolume() / 100.0f;
    const float ratio = oldMaster == 0.0f ? 0.0f : newMaster / oldMaster;
    for (MusicChannel* channel : {&musicChannelA, &musicChannelB})
    {
        if (channel->stream)
            channel->stream->SetVolume(channel->stream->GetVolume() * ratio);
    }
}

float SoundManager::GetMusicVolume()
{
    return static_cast<float>(ClampPercent(Settings().GetInt(MusicVolumeKey, musicVolumeDefault)));
}

// The volume test also rejects NaN. The BackEnd() call ensures the voice arrays are filled before
// they are indexed.
void SoundManager::PlaySound(unsigned int channel, unsigned int soundId, float volume, float pitch)
{
    if (!(volume > 0.0f) || channel >= kChannelCount)
        return;
    BackEnd();
    const IAudioBuffer* buffer = sounds.GetBuffer(soundId);
    if (buffer == nullptr)
        return;
    // Each channel alternates between two voices, so a new sound stops the one from two plays ago
    // and the previous one may finish over it.
    IAudioVoice& voice = useBankB[channel] ? *oneShotB[channel] : *oneShotA[channel];
    useBankB[channel] = !useBankB[channel];
    voice.Stop();
    voice.SetVolume(soundVolumeFactor * volume);
    voice.SetPitch(pitch);
    if (voice.GetBuffer() != buffer)
        voice.SetBuffer(*buffer);
    voice.Play();
}

// Requests only collect here for the current frame; UpdateLoops acts on them. On each channel the
// lowest sound id requested wins.
void SoundManager::PlayLoop(unsigned int channel, unsigned int soundId, float volume, float pitch)
{
    if (!(volume > 0.0f) || channel >= kChannelCount || sounds.GetBuffer(soundId) == nullptr)
        return;
    unsigned int& requested = loopRequested[channel];
    float& requestedVolume = loopRequestedVolume[channel];
    float& requestedPitch = loopRequestedPitch[channel];
    if (requested == kNoSound || soundId < requested)
    {
        requested = soundId;
        requestedVolume = volume;
        requestedPitch = pitch;
    }
    else if (soundId == requested)
    {
        // Several sources of one sound sound a little louder than one, never twice as loud.
        if (requestedVolume <= volume)
            requestedVolume = volume + requestedVolume / 10.0f;
        else
            requestedVolume = requestedVolume + volume / 10.0f;
        requestedVolume = std::min(requestedVolume, 100.0f);
        requestedPitch = std::max(requestedPitch, pitch);
    }
}

// The factor read here is also the one PlaySound uses until the next frame.
void SoundManager::UpdateLoops()
{
    BackEnd();
    const float factor = GetSoundVolume() / 100.0f;
    if (soundVolumeFactor != factor)
        soundVolumeFactor = factor;

    for (unsigned int channel = 0; channel < kChannelCount; ++channel)
    {
        const unsigned int playing = loopPlaying[channel];
        const unsigned int requested = loopRequested[channel];
        IAudioVoice& voice = *loopVoices[channel];
        // With a request of 80 and an effects volume of 50%, the voice gets 80 × 0.5 = 40.
        const float volume = loopRequestedVolume[channel] * soundVolumeFactor;
        if (requested == kNoSound)
        {
            if (playing != kNoSound)
            {
                voice.Stop();
                loopPlaying[channel] = kNoSound;
            }
        }
        else if (playing == requested)
        {
            voice.SetVolume(volume);
            voice.SetPitch(loopRequestedPitch[channel]);
        }
        else if (const IAudioBuffer* buffer = sounds.GetBuffer(requested))
        {
            voice.Stop();
            voice.SetVolume(volume);
            voice.SetPitch(loopRequestedPitch[channel]);
            voice.SetLooping(true);
            if (voice.GetBuffer() != buffer)
                voice.SetBuffer(*buffer);
            voice.Play();
            loopPlaying[channel] = requested;
        }
        // Requests are cleared every frame, so a loop keeps playing only while some caller asks
        // for it again each frame.
        loopRequested[channel] = kNoSound;
        loopRequestedVolume[channel] = 0.0f;
        loopRequestedPitch[channel] = 0.0f;
    }
}

void SoundManager::PlayMusic(unsigned int musicId, float volume, float fadeSeconds, bool restart)
{
    BackEnd();
    // Starting on B makes the first track go to channel A.
    if (currentMusicChannel == nullptr)
        currentMusicChannel = &musicChannelB;
    // When the same track is asked for again without restart, nothing changes and any fade already
    // under way continues.
    if (IsMusicPlaying(musicId) && !restart)
        return;

    // Without a fade the old track stops at once; dividing by a zero fade time is avoided.
    const bool fades = fadeSeconds > 0.0f;
    // The step is in volume points per frame. E.g. a 2-second fade at 60 frames per second gives
    // 100 / 2 / 60 ≈ 0.83.
    const float fadeStep = fades ? 100.0f / fadeSeconds / FramesPerSecond : 0.0f;
    MusicChannel& outgoing = *currentMusicChannel;
    outgoing.targetVolume = 0.0f;
    outgoing.fadeStep = fadeStep;
    if (!fades)
    {
        outgoing.stream->SetVolume(0.0f);
        outgoing.stream->Pause();
    }

    // The switch happens before loading, so if the track is missing or fails to open, the old
    // track still fades out and nothing replaces it.
    currentMusicChannel = currentMusicChannel == &musicChannelB ? &musicChannelA : &musicChannelB;
    MusicChannel& channel = *currentMusicChannel;
    const float master = GetMusicVolume() / 100.0f;
    if (!channel.stream->IsLooping())
        channel.stream->SetLooping(true);
    // A channel that still holds this track, such as one that was fading out, is resumed from
    // where it paused rather than reopened.
    if (channel.musicId != musicId || restart)
    {
        const ScrambledFileBuffer* buffer = music.GetBuffer(musicId);
        if (buffer == nullptr)
            return;
        if (!channel.stream->OpenFromMemory(buffer->GetData(), buffer->GetSize()))
        {
            channel.musicId = MusicChannel::kNoMusic;
            return;
        }
        // A freshly opened track starts from silence so that it can fade in; a reused stream fades
        // from its current volume.
        channel.stream->SetVolume(0.0f);
        channel.musicId = musicId;
    }
    // The pitch is reset because SetMusicPitch may have changed it for the previous track on this
    // channel.
    channel.stream->SetPitch(1.0f);
    channel.stream->Play();
    channel.targetVolume = volume;
    // Without a fade the target is applied at once, e.g. 80 at a 50% master gives 40.
    if (!fades)
        channel.stream->SetVolume(volume * master);
    channel.fadeStep = fadeStep;
}

// Target and step are both scaled by the master volume every frame, so a change to the music
// volume also takes effect in the middle of a fade.
void SoundManager::UpdateMusicFaders()
{
    BackEnd();
    const float master = GetMusicVolume() / 100.0f;
    for (MusicChannel* channel : {&musicChannelA, &musicChannelB})
    {
        // The streams are dereferenced without a check; the BackEnd() call above guarantees that
        // CreateVoices has made them.
        IMusicStream& stream = *channel->stream;
        const float target = master * channel->targetVolume;
        const float step = master * channel->fadeStep;
        const float current = stream.GetVolume();
        if (step > 0.0f && stream.IsPlaying() && current != target)
        {
            const float next =
                current < target ? std::min(current + step, target) : std::max(current - step, target);
            stream.SetVolume(next);
            if (next == 0.0f)
                stream.Pause();
        }
        // Every stream advances one frame, whether or not it is fading.
        stream.AdvanceFrame();
    }
}

// Only the current channel is paused; an outgoing channel keeps fading until the fader pauses it.
void SoundManager::PauseMusic()
{
    if (currentMusicChannel == nullptr || !currentMusicChannel->stream)
        return;
    currentMusicChannel->stream->Pause();
    currentMusicChannel->stream->SetVolume(0.0f);
}

// Only the current channel's track id is compared, so a paused current track still counts as
// playing.
bool SoundManager::IsMusicPlaying(unsigned int musicId)
{
    // The "no music" marker is never a track that plays.
    return currentMusicChannel != nullptr && musicId != MusicChannel::kNoMusic &&
           currentMusicChannel->musicId == musicId;
}

// Without any PlayMusic call yet, the duration, the offset and the pitch calls have no channel and
// do nothing or return 0.
float SoundManager::GetMusicDuration()
{
    if (currentMusicChannel == nullptr || !currentMusicChannel->stream)
        return 0.0f;
    return currentMusicChannel->stream->GetDuration();
}

float SoundManager::GetMusicPlayingOffset()
{
    if (currentMusicChannel == nullptr || !currentMusicChannel->stream)
        return 0.0f;
    return currentMusicChannel->stream->GetPlayingOffset();
}

// Only the current channel's pitch changes, and the next PlayMusic resets it to 1.
void SoundManager::SetMusicPitch(float pitch)
{
    if (currentMusicChannel == nullptr || !currentMusicChannel->stream)
        return;
    if (currentMusicChannel->stream->GetPitch() != pitch)
        currentMusicChannel->stream->SetPitch(pitch);
}

float SoundManager::GetMusicChannelAVolume()
{
    return musicChannelA.GetVolume();
}

float SoundManager::GetMusicChannelBVolume()
{
    return musicChannelB.GetVolume();
}
} // namespace lumora
