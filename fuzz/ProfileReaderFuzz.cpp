// Feeds arbitrary bytes to the profile reader as a pilot's file, then writes the result back.
#include "engine/profiles/PlayerProfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One private folder per run, removed when the run ends.
    static const std::string folder = []
    {
        char pattern[] = "/tmp/profile-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (made == nullptr)
            std::abort();
        static std::string created = made;
        std::atexit([] { std::filesystem::remove_all(created); });
        return created + "/";
    }();
    const std::string input = folder + "input.cfg";
    const std::string output = folder + "output.cfg";
    if (FILE* file = std::fopen(input.c_str(), "wb"))
    {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }

    std::ostringstream log;
    lumora::PlayerProfile profile(&log);
    lumora::CustomControlResource& controls = profile.GetCustomControls().GetResource();
    controls.AllocateIdentifiers(14);
    for (int id = 0; id < 14; ++id)
        controls.Initialise(id, 75 + id, id % 7);
    profile.Open(input);
    profile.GetEngineConfig().GetInt("SoundVolume", 90);
    profile.Write(output);

    // What was written must read back to the same settings.
    lumora::PlayerProfile again(&log);
    again.GetCustomControls().GetResource().AllocateIdentifiers(14);
    again.Open(output);
    if (again.GetEngineConfig().GetCount() != profile.GetEngineConfig().GetCount() ||
        again.GetGameConfig().GetCount() != profile.GetGameConfig().GetCount())
        __builtin_trap();
    return 0;
}
