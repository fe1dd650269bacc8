// Replays a fuzz target's seed inputs through its entry point without libFuzzer, so that the test build
// (any compiler, with the sanitizers) checks every seed: replay [--height-byte] <file or folder>...
// Each regular file is fed whole, then the empty input. After --height-byte, each file is fed behind the
// byte 0x10, the first byte the font converter's target reads as the character height.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace
{
bool IsRegularFile(const std::filesystem::path& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool Replay(const std::filesystem::path& path, bool heightByte)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (heightByte)
        bytes.push_back(0x10);
    bytes.insert(bytes.end(), std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    std::printf("replaying %s (%zu bytes)\n", path.c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    bool heightByte = false;
    int replayed = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--height-byte") == 0)
        {
            heightByte = true;
            continue;
        }
        const std::filesystem::path argument(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(argument, error))
        {
            // In name order, so that a failure names the same seed every time.
            std::vector<std::filesystem::path> seeds;
            for (const auto& entry : std::filesystem::directory_iterator(argument, error))
                if (IsRegularFile(entry.path()))
                    seeds.push_back(entry.path());
            std::sort(seeds.begin(), seeds.end());
            for (const auto& seed : seeds)
            {
                ok = Replay(seed, heightByte) && ok;
                ++replayed;
            }
        }
        else if (IsRegularFile(argument))
        {
            ok = Replay(argument, heightByte) && ok;
            ++replayed;
        }
        else
        {
            std::fprintf(stderr, "no seed file or folder: %s\n", argv[i]);
            ok = false;
        }
    }
    const std::uint8_t nothing = 0;
    LLVMFuzzerTestOneInput(&nothing, 0);
    std::printf("%d seeds and the empty input replayed\n", replayed);
    // A target given nothing to replay has not been checked: say so rather than pass.
    return ok && replayed > 0 ? 0 : 1;
}
