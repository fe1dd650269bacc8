// The music's instruments: each note of a score is rendered into a stereo mix with effect sends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audiogen
{
enum class Instrument
{
    Bass,
    Pad,
    Arp,
    Lead,
    Bell,
    Kick,
    Snare,
    ClosedHat,
    OpenHat,
    Crash,
    Tom,
    Riser
};

struct NoteEvent
{
    Instrument instrument;
    double start;   // seconds
    double length;  // seconds the note is held
    double pitch;   // MIDI note number; drums use it to tune the hit
    float velocity; // 0..1
    float pan;      // -1 left .. 1 right
    float tone;     // instrument-specific brightness, 0..1
};

// The stereo mix and the mono buses that feed the echo and the reverb.
struct Mix
{
    explicit Mix(std::size_t frames)
        : left(frames, 0.0f), right(frames, 0.0f), echoSend(frames, 0.0f), reverbSend(frames, 0.0f)
    {
    }
    std::vector<float> left, right, echoSend, reverbSend;
};

// Seconds from the note's start until it has died away.
double SoundingTime(const NoteEvent& note);

// Adds the part of one note that falls in frames [from, to) of the mix. The voice always runs
// from the note's start, so a note split across two windows sounds exactly as if rendered whole.
void RenderNote(const NoteEvent& note, std::uint32_t noiseSeed, std::size_t from, std::size_t to, Mix& mix);
} // namespace audiogen
