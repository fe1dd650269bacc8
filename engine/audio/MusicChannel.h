// One of the sound manager's two music channels: a stream, its track and its fade.
#pragma once

#include "engine/audio/IAudioBackEnd.h"

#include <memory>

namespace lumora
{
class MusicChannel
{
public:
    static constexpr unsigned int kNoMusic = 0x7FFFFFFF;

    virtual ~MusicChannel() = default;

    float GetVolume() const { return stream ? stream->GetVolume() : 0.0f; }

    // Null until the sound manager has chosen its audio back end.
    std::unique_ptr<IMusicStream> stream;
    unsigned int musicId = kNoMusic;
    // 0 to 100, before the music volume setting is applied.
    float targetVolume = 0.0f;
    // Volume units per frame; 0 holds the volume where it is.
    float fadeStep = 0.0f;
};
} // namespace lumora
