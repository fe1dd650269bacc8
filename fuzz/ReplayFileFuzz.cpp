// Feeds arbitrary bytes to the replay reader; whatever it accepts must write back to bytes it reads the same.
#include "game/flow/Replay.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Replay replay;
    std::string reason;
    if (!Replay::Decode(data, size, "v1.00", replay, reason))
    {
        if (reason.empty())
            std::abort();
        return 0;
    }
    const std::vector<std::uint8_t> written = replay.Encode();
    Replay again;
    if (!Replay::Decode(written.data(), written.size(), "v1.00", again, reason) ||
        again.frames.size() != replay.frames.size() || again.endDigest != replay.endDigest ||
        again.Encode() != written)
        std::abort();
    return 0;
}
