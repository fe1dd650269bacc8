// Tells whether an audio output device can be opened, before anything else touches the audio library.
#pragma once

namespace lumora
{
class AudioDeviceProbe
{
public:
    // Opens and closes the default device once; false when there is none (or no audio library).
    static bool IsDeviceAvailable();
};
} // namespace lumora
