// The art generator: writes every sprite set's frames as TGA pictures and a contact sheet per set, or
// the desktop icons.
#include "tools/art/ArtFiles.h"
#include "game/assets/GameResources.h"
#include "tools/art/Icons.h"
#include "tools/art/SpriteSets.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
std::string FrameName(const std::string& set, int frame)
{
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%04d", frame);
    return set + "_" + digits + ".tga";
}

// Frames are drawn on two threads; each frame has its own slot and file, so the output never
// depends on the order in which they finish.
bool GenerateSet(const SpriteSetPlan& plan, const std::filesystem::path& outDir)
{
    const std::filesystem::path dir = outDir / plan.name;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec))
    {
        std::fprintf(stderr, "quorvane_artgen: cannot create the folder %s\n", dir.string().c_str());
        return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    {
        // Frames left from an older run with more frames would be picked up by the converter's pattern.
        if (entry.path().extension() == ".tga")
        {
            std::filesystem::remove(entry.path(), ec);
        }
    }
    std::vector<ArtImage> frames(plan.frames);
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&]()
    {
        for (int f = next++; f < plan.frames; f = next++)
        {
            frames[f] = plan.draw(f);
            frames[f].CutAlpha(plan.alphaCut);
            frames[f].KeepOnePixel();
            if (!WriteTga((dir / FrameName(plan.name, f)).string(), frames[f]))
            {
                ok = false;
            }
        }
    };
    const unsigned threads = std::max(1u, std::min(2u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i)
    {
        pool.emplace_back(worker);
    }
    worker();
    for (std::thread& t : pool)
    {
        t.join();
    }
    if (!ok)
    {
        std::fprintf(stderr, "quorvane_artgen: cannot write the frames of %s in %s\n", plan.name.c_str(),
                     dir.string().c_str());
        return false;
    }
    std::filesystem::create_directories(outDir / "contact", ec);
    if (!WriteContactSheet((outDir / "contact" / (plan.name + ".png")).string(), plan.name, frames))
    {
        std::fprintf(stderr, "quorvane_artgen: cannot write the contact sheet of %s\n", plan.name.c_str());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: quorvane_artgen <outdir> [SetName...]\n"
                             "       quorvane_artgen --icons <outdir>\n");
        return 2;
    }
    if (std::string(argv[1]) == "--icons")
    {
        if (argc != 3)
        {
            std::fprintf(stderr, "usage: quorvane_artgen --icons <outdir>\n");
            return 2;
        }
        return WriteIcons(argv[2]) ? 0 : 1;
    }
    const std::filesystem::path outDir = argv[1];
    std::vector<SpriteSetPlan> sets = AllSpriteSets();
    // A set added to the game's table needs its drawing here before anything is written.
    for (int id = 0; id < SpriteSetCount; ++id)
    {
        if (id >= static_cast<int>(sets.size()) || sets[id].id != id)
        {
            std::fprintf(stderr, "quorvane_artgen: no drawing for sprite set %d \"%s\"\n", id,
                         GameResources::spriteSets[id].name);
            return 1;
        }
    }
    std::vector<const SpriteSetPlan*> chosen;
    for (int i = 2; i < argc; ++i)
    {
        auto it =
            std::find_if(sets.begin(), sets.end(), [&](const SpriteSetPlan& p) { return p.name == argv[i]; });
        if (it == sets.end())
        {
            std::fprintf(stderr, "quorvane_artgen: unknown sprite set %s\n", argv[i]);
            return 2;
        }
        chosen.push_back(&*it);
    }
    if (chosen.empty())
    {
        for (const SpriteSetPlan& p : sets)
        {
            chosen.push_back(&p);
        }
    }
    for (const SpriteSetPlan* plan : chosen)
    {
        if (!GenerateSet(*plan, outDir))
        {
            return 1;
        }
    }
    return 0;
}
