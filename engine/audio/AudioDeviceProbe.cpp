// Probes OpenAL's default device through the library the audio module already loaded.
#include "engine/audio/AudioDeviceProbe.h"

#include <AL/alc.h>

#include <dlfcn.h>

namespace lumora
{
bool AudioDeviceProbe::IsDeviceAvailable()
{
    // Looked up at run time: the engine links OpenAL only through SFML's audio module.
    void* library = ::dlopen("libopenal.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr)
        library = ::dlopen("libopenal.so.1", RTLD_NOW);
    if (library == nullptr)
        return false;
    using OpenDevice = ALCdevice* (*)(const ALCchar*);
    using CloseDevice = ALCboolean (*)(ALCdevice*);
    auto openDevice = reinterpret_cast<OpenDevice>(::dlsym(library, "alcOpenDevice"));
    auto closeDevice = reinterpret_cast<CloseDevice>(::dlsym(library, "alcCloseDevice"));
    bool available = false;
    if (openDevice != nullptr && closeDevice != nullptr)
    {
        if (ALCdevice* device = openDevice(nullptr))
        {
            available = true;
            closeDevice(device);
        }
    }
    ::dlclose(library);
    return available;
}
} // namespace lumora
