// The music's instruments: each note of a score is rendered into a stereo mix with effect sends.
#include "tools/audio/Instruments.h"

#include "tools/audio/Dsp.h"

#include <algorithm>
#include <cmath>

namespace audiogen
{
namespace
{
// Renders notes into a stereo mix with echo and reverb sends. RenderNote builds a fresh Voice for
// the note and steps it once per sample from the note's first sample. It scales the result with
// equal-power pan gains, adds it to the dry left and right channels, and adds the mono average to
// each send at the instrument's level. SoundingTime sets the sample count: a drum lasts only its
// release time, and any other instrument lasts its held length plus its release time. Voice picks
// a synthesis routine by instrument, each with its own oscillators, filters and noise. Filters
// that follow time get new coefficients every 8 or 16 samples, while fixed filters are set once on
// the first sample.
struct Sends
{
    float echo;
    float reverb;
};

// Time the instrument keeps sounding after the note is released.
double ReleaseTime(Instrument instrument)
{
    // Every Instrument listed has a case; the 0.1 after the switch is returned only for a value
    // outside them.
    switch (instrument)
    {
    case Instrument::Bass:
        return 0.06;
    case Instrument::Pad:
        return 1.2;
    case Instrument::Arp:
        return 0.3;
    case Instrument::Lead:
        return 0.15;
    case Instrument::Bell:
        return 2.5;
    case Instrument::Kick:
        return 0.45;
    case Instrument::Snare:
        return 0.3;
    case Instrument::ClosedHat:
        return 0.08;
    case Instrument::OpenHat:
        return 0.35;
    case Instrument::Crash:
        return 2.5;
    case Instrument::Tom:
        return 0.45;
    case Instrument::Riser:
        return 0.02;
    }
    return 0.1;
}

Sends SendsOf(Instrument instrument)
{
    // Bass, Kick and the hats fall to the default: no echo and a faint reverb.
    switch (instrument)
    {
    case Instrument::Pad:
        return {0.0f, 0.45f};
    case Instrument::Arp:
        return {0.45f, 0.25f};
    case Instrument::Lead:
        return {0.28f, 0.3f};
    case Instrument::Bell:
        return {0.4f, 0.5f};
    case Instrument::Snare:
        return {0.0f, 0.22f};
    case Instrument::Tom:
        return {0.0f, 0.25f};
    case Instrument::Crash:
        return {0.0f, 0.2f};
    case Instrument::Riser:
        return {0.2f, 0.35f};
    default:
        return {0.0f, 0.05f};
    }
}

// Drums ring for their own time whatever the note's held length.
bool IsDrum(Instrument instrument)
{
    return instrument == Instrument::Kick || instrument == Instrument::Snare ||
           instrument == Instrument::ClosedHat || instrument == Instrument::OpenHat ||
           instrument == Instrument::Crash || instrument == Instrument::Tom;
}

class Voice
{
public:
    // The caller's seed fixes the noise sequence, so a note rendered twice with the same seed
    // sounds the same.
    Voice(const NoteEvent& note, std::uint32_t seed) : note(note), noise(seed), hz(MidiToHz(note.pitch)) {}

    // One stereo sample at time t after the note's start.
    void Sample(double t, double& left, double& right)
    {
        double mono = 0.0;
        switch (note.instrument)
        {
        case Instrument::Bass:
            mono = Bass(t);
            break;
        case Instrument::Pad:
            // Pad fills both channels itself and returns, so the mono copy below does not
            // overwrite its stereo spread.
            Pad(t, left, right);
            return;
        case Instrument::Arp:
            mono = Arp(t);
            break;
        case Instrument::Lead:
            mono = Lead(t);
            break;
        case Instrument::Bell:
            mono = Bell(t);
            break;
        case Instrument::Kick:
            mono = Kick(t);
            break;
        case Instrument::Snare:
            mono = Snare(t);
            break;
        case Instrument::ClosedHat:
            mono = Hat(t, 0.018, 0.08);
            break;
        case Instrument::OpenHat:
            mono = Hat(t, 0.11, 0.35);
            break;
        case Instrument::Crash:
            mono = Crash(t);
            break;
        case Instrument::Tom:
            mono = Tom(t);
            break;
        case Instrument::Riser:
            mono = Riser(t);
            break;
        }
        left = mono;
        right = mono;
    }

private:
    double Bass(double t)
    {
        // The cutoff falls from 160 + 600 + 2400 × tone towards 160 Hz with a 0.11 s time
        // constant; a tone of 0.5 starts at 1960 Hz.
        if (counter++ % 8 == 0)
            filterA.Set(160.0 + (600.0 + 2400.0 * note.tone) * std::exp(-t / 0.11), 1.6);
        const double osc = osc1.Saw(hz) + 0.35 * osc2.Saw(hz * 1.004) + 0.6 * osc3.Square(hz * 0.5);
        return 0.5 * filterA.Low(osc) * Adsr(t, note.length, 0.004, 0.25, 0.75, 0.06);
    }

    void Pad(double t, double& left, double& right)
    {
        if (counter++ % 16 == 0)
        {
            // A slow sweep per note keeps held chords moving.
            const double sweep = 0.85 + 0.15 * std::sin(2.0 * kPi * 0.23 * t);
            const double cutoff = (500.0 + 3000.0 * note.tone) * sweep;
            filterA.Set(cutoff, 0.9);
            filterB.Set(cutoff * 1.03, 0.9);
        }
        // A ratio of 9 cents: the left saw is slightly flat and the right slightly sharp around a
        // shared centre saw.
        const double detune = std::pow(2.0, 9.0 / 1200.0);
        const double centre = osc1.Saw(hz);
        const double l = osc2.Saw(hz / detune) + 0.6 * centre;
        const double r = osc3.Saw(hz * detune) + 0.6 * centre;
        const double level = 0.2 * Adsr(t, note.length, 0.45, 0.6, 0.8, 1.2);
        left = level * filterA.Low(l);
        right = level * filterB.Low(r);
    }

    double Arp(double t)
    {
        if (counter++ % 8 == 0)
            filterA.Set(800.0 + (1200.0 + 3000.0 * note.tone) * std::exp(-t / 0.06), 1.3);
        const double osc = osc1.Square(hz, 0.25) + 0.4 * osc2.Saw(hz * 2.0);
        // The 2 ms ramp removes the onset click. The decay ends at length + 0.3, the same as Arp's
        // release time, so the sound reaches zero as the rendered span ends.
        return 0.5 * filterA.Low(osc) * Decay(t, 0.1, note.length + 0.3) * std::min(1.0, t / 0.002);
    }

    double Lead(double t)
    {
        if (counter++ % 8 == 0)
            filterA.Set(1400.0 + (1200.0 + 2500.0 * note.tone) * std::exp(-t / 0.2), 1.1);
        // Vibrato fades in on long notes only, as a player would do it.
        const double vibratoDepth = 0.18 * std::min(1.0, std::max(0.0, (t - 0.18) / 0.3));
        const double bend = std::pow(2.0, vibratoDepth * std::sin(2.0 * kPi * 5.5 * t) / 12.0);
        const double f = hz * bend;
        const double osc = osc1.Saw(f) + 0.55 * osc2.Square(f * 1.003, 0.5) + 0.3 * osc3.Saw(f * 2.001);
        return 0.5 * filterA.Low(osc) * Adsr(t, note.length, 0.012, 0.3, 0.7, 0.15);
    }

    double Bell(double t)
    {
        // The FM index starts at 1 + 1.5 × tone and decays with a 0.5 s time constant, so the
        // bright attack mellows.
        const double index = (1.0 + 1.5 * note.tone) * std::exp(-t / 0.5);
        const double mod = osc2.Sine(hz * 3.5);
        const double carrier = std::sin(2.0 * kPi * osc1.Advance(hz) + index * mod);
        const double body = 0.4 * osc3.Sine(hz * 2.0) * std::exp(-t / 0.3);
        // After release, a linear fade over 2.5 s is multiplied with the decay, which also ends at
        // length + 2.5.
        const double release = t > note.length ? std::max(0.0, 1.0 - (t - note.length) / 2.5) : 1.0;
        return 0.3 * (carrier + body) * Decay(t, 0.9, note.length + 2.5) * release * std::min(1.0, t / 0.003);
    }

    double Kick(double t)
    {
        // Pitch drops from 166 Hz towards 46 Hz within a few tens of milliseconds, giving the kick
        // its thump.
        const double pitch = 46.0 + 120.0 * std::exp(-t / 0.028);
        const double body = osc1.Sine(pitch) * Decay(t, 0.17, 0.45);
        const double click = t < 0.004 ? noise.Bipolar() * (1.0 - t / 0.004) : 0.0;
        return 1.1 * body + 0.25 * click;
    }

    double Snare(double t)
    {
        // The snare's filter settings never change, so the filters are set once, on the first
        // sample.
        if (counter++ == 0)
        {
            filterA.Set(1200.0, 0.8);
            filterB.Set(3500.0, 1.0);
        }
        const double tone = (osc1.Sine(185.0) + 0.5 * osc2.Sine(330.0)) * Decay(t, 0.04, 0.3);
        const double n = noise.Bipolar();
        const double rattle = (filterA.High(n) + 0.5 * filterB.Band(n)) * Decay(t, 0.08, 0.3);
        return 0.55 * tone + 0.6 * rattle;
    }

    double Hat(double t, double timeConstant, double length)
    {
        if (counter++ == 0)
        {
            filterA.Set(7000.0, 0.8);
            filterB.Set(10000.0, 1.5);
        }
        const double n = noise.Bipolar();
        return (0.3 * filterA.High(n) + 0.15 * filterB.Band(n)) * Decay(t, timeConstant, length);
    }

    double Crash(double t)
    {
        if (counter++ == 0)
        {
            filterA.Set(4000.0, 0.7);
            filterB.Set(6000.0, 0.6);
        }
        const double n = noise.Bipolar();
        return (0.35 * filterA.High(n) + 0.2 * filterB.Band(n)) * Decay(t, 0.55, 2.5) *
               std::min(1.0, t / 0.002);
    }

    double Tom(double t)
    {
        const double pitch = hz * (1.0 + 0.6 * std::exp(-t / 0.04));
        const double skin = t < 0.01 ? 0.2 * noise.Bipolar() * (1.0 - t / 0.01) : 0.0;
        return (0.8 * osc1.Sine(pitch) + skin) * Decay(t, 0.14, 0.45);
    }

    double Riser(double t)
    {
        // x rises from 0 to 1 across the held length, so the band centre sweeps from 300 Hz to
        // 7500 Hz. fadeOut ends the sound 20 ms after release, matching Riser's release time.
        const double x = std::min(1.0, t / note.length);
        if (counter++ % 8 == 0)
            filterA.Set(300.0 * std::pow(25.0, x), 2.0);
        const double fadeOut = std::min(1.0, (note.length + 0.02 - t) / 0.02);
        return 0.35 * filterA.Band(noise.Bipolar()) * x * x * std::max(0.0, fadeOut);
    }

    NoteEvent note;
    Noise noise;
    double hz;
    // The oscillators start at different phases, so detuned or stacked waves do not begin aligned.
    Phase osc1, osc2{0.31}, osc3{0.67};
    Svf filterA, filterB;
    unsigned counter = 0;
};
} // namespace

double SoundingTime(const NoteEvent& note)
{
    return IsDrum(note.instrument) ? ReleaseTime(note.instrument)
                                   : note.length + ReleaseTime(note.instrument);
}

void RenderNote(const NoteEvent& note, std::uint32_t noiseSeed, std::size_t from, std::size_t to, Mix& mix)
{
    to = std::min(to, mix.left.size());
    // The start is rounded to the nearest sample and the length truncated. A note at 0.5 s lasting
    // 0.1 s covers samples 22050 to 26459.
    const auto first = static_cast<std::size_t>(std::llround(note.start * kSampleRate));
    const auto count = static_cast<std::size_t>(SoundingTime(note) * kSampleRate);
    const std::size_t end = std::min(to, first + count);
    if (first >= end || end <= from)
        return;
    const Sends sends = SendsOf(note.instrument);
    // Equal-power pan: pan −1 gives velocity on the left and 0 on the right, and pan 0 gives about
    // 0.707 × velocity on each side.
    const double gainLeft = note.velocity * std::sqrt(0.5 * (1.0 - note.pan));
    const double gainRight = note.velocity * std::sqrt(0.5 * (1.0 + note.pan));
    Voice voice(note, noiseSeed);
    for (std::size_t i = first; i < end; ++i)
    {
        double left = 0.0, right = 0.0;
        voice.Sample(static_cast<double>(i - first) / kSampleRate, left, right);
        // Samples before `from` are still generated, so oscillator, filter and noise state at
        // `from` match a render from the note's start.
        if (i < from)
            continue;
        const float l = static_cast<float>(left * gainLeft);
        const float r = static_cast<float>(right * gainRight);
        mix.left[i] += l;
        mix.right[i] += r;
        const float mono = 0.5f * (l + r);
        mix.echoSend[i] += sends.echo * mono;
        mix.reverbSend[i] += sends.reverb * mono;
    }
}
} // namespace audiogen
