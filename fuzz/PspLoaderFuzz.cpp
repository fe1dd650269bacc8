// Feeds arbitrary bytes to the PSP loader: it must refuse or decode them without crashing or hanging.
#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/BitmapImageLoader_PSP.h"
#include "engine/system/EventLogger.h"

#include <cstddef>
#include <cstdint>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = []
    {
        // The loader logs to standard output in console mode; keep the fuzzer's output readable.
        lumora::EventLogger::Get().SetConsoleMode(true);
        std::cout.setstate(std::ios::failbit);
        return true;
    }();
    (void)quiet;
    lumora::BitmapImage image;
    lumora::BitmapImageLoader_PSP().LoadFromMemory(data, size, "fuzz.psp", image);
    return 0;
}
