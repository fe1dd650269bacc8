// Feeds arbitrary bytes to the profile reader as a pilot's file, saves what it read, then reads that back
// and saves it again.
#include "engine/profiles/PlayerProfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// Fourteen controls with distinct default codes, as the game has.
void AddControls(lumora::PlayerProfile& profile)
{
    lumora::CustomControlResource& controls = profile.GetCustomControls().GetResource();
    controls.AllocateIdentifiers(14);
    for (int id = 0; id < 14; ++id)
        controls.Initialise(id, 75 + id, id % 7);
}
} // namespace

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
    const std::string againOutput = folder + "again.cfg";
    if (FILE* file = std::fopen(input.c_str(), "wb"))
    {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }

    std::ostringstream log;
    lumora::PlayerProfile profile(&log);
    AddControls(profile);
    profile.Open(input);
    profile.GetEngineConfig().GetInt("SoundVolume", 90);
    if (!profile.Write(output))
        __builtin_trap();

    // What was written must read back to the same settings, and saving those again must write the same
    // bytes.
    lumora::PlayerProfile again(&log);
    AddControls(again);
    if (!again.Open(output) || !again.Write(againOutput))
        __builtin_trap();
    if (again.GetEngineConfig().GetCount() != profile.GetEngineConfig().GetCount() ||
        again.GetGameConfig().GetCount() != profile.GetGameConfig().GetCount())
        __builtin_trap();
    std::ifstream first(output, std::ios::binary);
    std::ifstream second(againOutput, std::ios::binary);
    const std::string firstText((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
    const std::string secondText((std::istreambuf_iterator<char>(second)), std::istreambuf_iterator<char>());
    if (firstText != secondText)
        __builtin_trap();
    return 0;
}
