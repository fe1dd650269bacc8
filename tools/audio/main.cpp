// quorvane_audiogen: synthesises the game's sound effects (WAV) and scrambled music (Ogg Vorbis).
#include "engine/resources/MusicScrambleKey.h"
#include "tools/audio/Dsp.h"
#include "tools/audio/MusicComposer.h"
#include "tools/audio/SoundEffects.h"
#include "tools/audio/VorbisEncoder.h"
#include "tools/audio/WavFile.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A command-line generator that writes each sound effect as a WAV file and each music track as an
// encoded, scrambled Ogg Vorbis file into a given folder, or only the names listed after it. main
// first checks every listed name and confirms that every table entry has a synthesis or a track
// source, so nothing is written when the tables and generators disagree. Sounds are rendered and
// written one at a time. Each music piece is rendered once into a map and shared by every track
// that starts inside it; a small thread pool then encodes the tracks, taking jobs through an
// atomic counter. Each file is written to a temporary and renamed into place.
const float kVorbisQuality = 0.4f;

// Written beside the target and renamed into place, so an interrupted run never leaves a
// truncated file that a later build would take as finished.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The temporary sits in the same folder as the target, named with a .part suffix.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The stream state is checked after the write and before the block closes the file.
        if (!out)
        {
            std::cerr << "quorvane_audiogen: cannot write " << temporary << "\n";
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
    {
        std::cerr << "quorvane_audiogen: cannot rename " << temporary << ": " << error.message() << "\n";
        return false;
    }
    return true;
}

bool Contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

struct MusicJob
{
    std::string track;
    // This points into the `pieces` map in main. std::map nodes do not move when more pieces are
    // added, so the pointer stays valid while the jobs run.
    const audiogen::StereoTrack* source;
    std::size_t firstFrame;
};

bool EncodeTrack(const MusicJob& job, const std::filesystem::path& outDir)
{
    // firstFrame was clamped to the piece length, so this subtraction never wraps, and a track
    // starting at or past the end encodes zero frames.
    const std::size_t frames = job.source->left.size() - job.firstFrame;
    std::vector<std::uint8_t> bytes;
    if (!audiogen::EncodeVorbis(job.source->left.data() + job.firstFrame,
                                job.source->right.data() + job.firstFrame, frames, audiogen::kSampleRate,
                                kVorbisQuality, job.track, bytes))
    {
        std::cerr << "quorvane_audiogen: the Vorbis encoder refused the settings for " << job.track << "\n";
        return false;
    }
    // Scrambling happens after encoding and before writing, so the .scr file holds the whole Ogg
    // stream in scrambled form.
    lumora::ScrambleInPlace(bytes.data(), bytes.size());
    return WriteFile(outDir / (job.track + ".scr"), bytes);
}
} // namespace

int main(int argc, char** argv)
{
    // The tool exits with 2 for usage errors and unknown names, and with 1 for missing synthesis,
    // folder or file errors.
    if (argc < 2)
    {
        std::cerr << "usage: quorvane_audiogen <output folder> [sound or music name...]\n"
                     "Writes every sound effect as <name>.wav and every music track as <name>.scr,\n"
                     "or only the named ones.\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::vector<std::string> wanted(argv + 2, argv + argc);
    const auto& soundNames = audiogen::SoundEffectNames();
    const auto& trackNames = audiogen::MusicTrackNames();
    for (const std::string& name : wanted)
        if (!Contains(soundNames, name) && !Contains(trackNames, name))
        {
            std::cerr << "quorvane_audiogen: unknown sound or music name \"" << name << "\"\n";
            return 2;
        }
    const bool all = wanted.empty();
    // A sound or track added to the game's table needs its synthesis here before anything is written.
    for (const std::string& name : soundNames)
        if (!audiogen::HasSoundEffect(name))
        {
            std::cerr << "quorvane_audiogen: no synthesis for the sound \"" << name << "\"\n";
            return 1;
        }
    for (const std::string& track : trackNames)
    {
        audiogen::TrackSource source;
        if (!audiogen::FindTrackSource(track, source))
        {
            std::cerr << "quorvane_audiogen: no music for the track \"" << track << "\"\n";
            return 1;
        }
    }

    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error)
    {
        std::cerr << "quorvane_audiogen: cannot create " << outDir << ": " << error.message() << "\n";
        return 1;
    }

    for (const std::string& name : soundNames)
    {
        if (!all && !Contains(wanted, name))
            continue;
        if (!WriteFile(outDir / (name + ".wav"),
                       audiogen::EncodeWav(audiogen::RenderSoundEffect(name), audiogen::kSampleRate)))
            return 1;
    }

    // Between 1 and 4 threads are used. A hardware_concurrency of 0, meaning unknown, becomes 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::map<std::string, audiogen::StereoTrack> pieces;
    std::vector<MusicJob> jobs;
    for (const std::string& track : trackNames)
    {
        if (!all && !Contains(wanted, track))
            continue;
        audiogen::TrackSource source;
        // The result is not checked here because every track already passed this lookup during
        // validation.
        audiogen::FindTrackSource(track, source);
        auto found = pieces.find(source.piece);
        // Each piece is rendered only the first time a track needs it, so tracks that start at
        // different offsets in one piece share one render.
        if (found == pieces.end())
            found = pieces.emplace(source.piece, audiogen::RenderPiece(source.piece, threads)).first;
        // An offset of 2.5 s becomes frame 2.5 × kSampleRate, truncated, and is then clamped to
        // the piece length.
        const auto firstFrame = static_cast<std::size_t>(source.offsetSeconds * audiogen::kSampleRate);
        jobs.push_back(MusicJob{track, &found->second, std::min(firstFrame, found->second.left.size())});
    }

    // Longest first, so the two cores finish together.
    std::sort(jobs.begin(), jobs.end(),
              [](const MusicJob& a, const MusicJob& b)
              { return a.source->left.size() - a.firstFrame > b.source->left.size() - b.firstFrame; });
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&]
    {
        // Each next++ claims a distinct job index, and a thread stops once the index passes the
        // job count. A failed job sets the flag, but the remaining jobs still run.
        for (std::size_t j = next++; j < jobs.size(); j = next++)
            if (!EncodeTrack(jobs[j], outDir))
                failed = true;
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    // The main thread also runs the worker, so `threads` encoders run in total.
    worker();
    for (std::thread& thread : pool)
        thread.join();
    return failed ? 1 : 0;
}
