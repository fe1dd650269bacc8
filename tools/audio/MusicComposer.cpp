// Composes and renders the game's music: the menu theme, the level's score, game over and victory.
#include "tools/audio/MusicComposer.h"

#include "game/assets/GameResources.h"
#include "tools/audio/Dsp.h"
#include "tools/audio/Effects.h"
#include "tools/audio/Instruments.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <thread>

namespace audiogen
{
namespace
{
// Each enumerator's position picks the matching row of kScales, because ScaleNote casts the mode
// to an index; the two lists must stay in the same order.
enum class Mode
{
    Aeolian,
    Phrygian,
    Ionian,
    Dorian
};

// Semitones above the tonic for the seven scale degrees of each mode, e.g. degree 4 of the aeolian
// row is 7 semitones up.
const int kScales[4][7] = {
    {0, 2, 3, 5, 7, 8, 10}, // aeolian
    {0, 1, 3, 5, 7, 8, 10}, // phrygian
    {0, 2, 4, 5, 7, 9, 11}, // ionian
    {0, 2, 3, 5, 7, 9, 10}, // dorian
};

// A chord is written as the scale degree of its root (0..6); adding kRaised turns a minor
// dominant into a major one, as harmonic minor does.
const int kRaised = 10;

// Picks the pattern WriteDrums plays each bar; Pulse also stands in for the full kit during a
// section's build bars.
enum class Drums
{
    None,
    Pulse,
    Drive,
    HalfTime,
    Battle,
    Ending
};
enum class Bass
{
    None,
    Held,
    Eighths,
    Offbeat,
    Gallop
};
// Eighths steps the arpeggio every second sixteenth, Sixteenths every sixteenth.
enum class Arp
{
    None,
    Eighths,
    Sixteenths
};
// LeadOn counts bars in cycles of sixteen, so the two halves select bars 0–7 or 8–15 of each
// cycle.
enum class LeadPlays
{
    Never,
    Always,
    FirstOfEachSixteenBars,
    SecondOfEachSixteenBars
};

// One stretch of a piece with its own tempo, key, harmony and arrangement; SectionWriter turns it
// into notes, and every random choice in it follows from its seed.
struct Section
{
    // Seconds from the start of the piece; end is exclusive, since Add drops notes that start at
    // or after it.
    double start;
    double end;
    // The tempo actually used is adjusted so a whole number of bars fills start..end.
    double targetBpm;
    int keyRoot; // MIDI note of the tonic an octave above the bass register
    Mode mode;
    // Chord codes cycled through in order: degree 0..6, plus kRaised for a major dominant; must
    // not be empty.
    std::vector<int> progression;
    // Must be at least 1, since ChordAt divides by it and Write takes the bar number modulo it.
    int barsPerChord;
    Drums drums;
    int buildBars; // opening bars played with the light pulse instead of the full kit
    Bass bass;
    Arp arp;
    bool bell;
    LeadPlays lead;
    float leadDensity; // 0..1: share of short notes in the melody
    float tone;        // 0..1: brightness of pads, bass and lead
    float energy;      // 0..1: overall velocity
    bool riserAtEnd;
    std::uint32_t seed;
};

// A whole track: its sections in time order, plus the echo and reverb settings that RenderPiece
// applies after mixing.
struct Piece
{
    std::vector<Section> sections;
    double length; // seconds: the loop length, or the whole track
    bool loops;
    double echoSeconds;
    double reverbRoom;
    std::uint32_t themeSeed; // the melody's main motif, shared by every section of a piece
};

// Rounds toward negative infinity, unlike C++ '/': FloorDiv(-1, 7) = -((1 + 6) / 7) = -1. Assumes
// b is positive.
int FloorDiv(int a, int b)
{
    return (a >= 0) ? a / b : -((-a + b - 1) / b);
}
// Always returns a value in [0, b) for positive b, e.g. Mod(-3, 7) = -3 - (-1 * 7) = 4.
int Mod(int a, int b)
{
    return a - FloorDiv(a, b) * b;
}

struct Chord
{
    int degree;
    bool raised;
};

// Writes one section's notes onto the piece's shared note list, one bar at a time. It holds
// references, so the section, piece and list must outlive it.
class SectionWriter
{
public:
    SectionWriter(const Section& section, const Piece& piece, std::vector<NoteEvent>& notes)
        : s(section), piece(piece), notes(notes), rng(section.seed)
    {
        const double duration = s.end - s.start;
        // 240 / bpm is the length of a four-beat bar, e.g. 4..71 s at 130 bpm gives 67 * 130 / 240
        // = 36.3, rounded to 36 bars of 1.861 s. The max keeps a very short section to one bar.
        bars = std::max(1, static_cast<int>(std::lround(duration * s.targetBpm / 240.0)));
        barLength = duration / bars;
        // One sixteenth note; every pattern places notes at whole multiples of it.
        step = barLength / 16.0;
    }

    // The order of the calls matters: bell, drums and answer motifs all draw from rng, so
    // reordering them changes every later random value and the rendered audio.
    void Write()
    {
        // Seeded from the piece, so every section gets the same random draws for its theme; the
        // note lengths still follow each section's lead density.
        Noise themeRng(piece.themeSeed);
        const auto theme = MakeMotif(themeRng);
        auto answer = MakeMotif(rng);
        for (int bar = 0; bar < bars; ++bar)
        {
            const Chord chord = ChordAt(bar);
            // The pad is struck only when a new chord begins and is held across its bars.
            if (bar % s.barsPerChord == 0)
                WritePad(bar, chord);
            WriteBass(bar, chord);
            WriteArp(bar, chord);
            if (s.bell)
                WriteBell(bar, chord);
            WriteDrums(bar);
            if (LeadOn(bar))
            {
                // Eight-bar phrases: bars 4 and 5 play the answer, the rest play the theme. A
                // two-bar motif is split by bar parity, and bar 7 closes the phrase; e.g. inPhrase
                // 5 plays the answer's second half.
                const int inPhrase = bar % 8;
                const auto& motif = (inPhrase >= 4 && inPhrase < 6) ? answer : theme;
                WriteLead(bar, chord, motif, inPhrase % 2, inPhrase == 7);
            }
            // A fresh answer is drawn after the last bar of each sixteen-bar cycle.
            if (bar % 16 == 15)
                answer = MakeMotif(rng);
        }
        // The riser fills the final bar so it peaks at the section's end.
        if (s.riserAtEnd)
            Add(Instrument::Riser, s.end - barLength, barLength, 60.0, 0.9f * Energy(), 0.0f);
    }

private:
    struct MotifNote
    {
        int step;   // sixteenths from the start of a two-bar motif
        int length; // sixteenths
        int degree; // scale steps above the root of the bar's chord
    };

    double BarStart(int bar) const { return s.start + bar * barLength; }
    // Maps energy 0..1 to a velocity scale of 0.55..1.0.
    float Energy() const { return 0.55f + 0.45f * s.energy; }

    Chord ChordAt(int bar) const
    {
        // Wraps around the progression; e.g. a code of 14 gives degree 4 with a raised third.
        const int code = s.progression[(bar / s.barsPerChord) % s.progression.size()];
        return Chord{code % kRaised, code >= kRaised};
    }

    int ScaleNote(int degree) const
    {
        // Degrees outside 0..6 shift by octaves: degree -3 in aeolian with keyRoot 45 gives 45 -
        // 12 + 7 = 40.
        return s.keyRoot + 12 * FloorDiv(degree, 7) + kScales[static_cast<int>(s.mode)][Mod(degree, 7)];
    }

    // Pitch `steps` scale steps above the chord's root; the raised third of a major dominant
    // also raises the melody's note of the same name.
    int ChordScaleNote(const Chord& chord, int steps) const
    {
        int pitch = ScaleNote(chord.degree + steps);
        // steps ≡ 2 (mod 7) is the chord's third in any octave; e.g. degree 4 in A aeolian has its
        // third at 45 + 10 = 55, raised to 56.
        if (chord.raised && Mod(steps - 2, 7) == 0)
            ++pitch;
        return pitch;
    }

    // Places a pitch class in the octave that starts at `low`.
    static int InRange(int pitch, int low) { return low + Mod(pitch - low, 12); }

    // Notes starting at or after the section's end, or silent ones, are dropped. The length is not
    // clipped, so a note may ring into the next section. Every note takes the section's tone.
    void Add(Instrument instrument, double start, double length, double pitch, float velocity, float pan)
    {
        if (start >= s.end || velocity <= 0.0f)
            return;
        notes.push_back(NoteEvent{instrument, start, length, pitch, velocity, pan, s.tone});
    }

    void WritePad(int bar, const Chord& chord)
    {
        // Spans the chord's bars but stops at the section's end, with a 0.05 s gap before the next
        // strike.
        const double length = std::min(barLength * s.barsPerChord, s.end - BarStart(bar)) - 0.05;
        const float pans[] = {-0.45f, 0.0f, 0.45f, 0.2f};
        // k runs over steps 0, 2, 4 and 6: root, third, fifth, and the seventh only when there are
        // four tones.
        const int tones = s.energy < 0.5f ? 4 : 3; // calm sections colour the chord with its seventh
        for (int k = 0; k < tones; ++k)
        {
            const int pitch = InRange(ChordScaleNote(chord, 2 * k), s.keyRoot + 10);
            // Dividing by sqrt(tones / 3) keeps a four-note chord as loud as a three-note one:
            // four tones are scaled by 1/1.155.
            Add(Instrument::Pad, BarStart(bar), length, pitch,
                (0.5f + 0.1f * s.energy) / std::sqrt(tones / 3.0f), pans[k]);
        }
    }

    void WriteBass(int bar, const Chord& chord)
    {
        // Bass roots sit in the octave from keyRoot - 14, e.g. 31..42 for keyRoot 45.
        const int root = InRange(ChordScaleNote(chord, 0), s.keyRoot - 14);
        const double t0 = BarStart(bar);
        const float v = 0.75f * Energy();
        switch (s.bass)
        {
        case Bass::None:
            break;
        case Bass::Held:
            // One note per chord, held for all its bars; unlike the pad it is not cut at the
            // section's end.
            if (bar % s.barsPerChord == 0)
                Add(Instrument::Bass, t0, barLength * s.barsPerChord - 0.06, root, v, 0.0f);
            break;
        case Bass::Eighths:
            // Eight notes on the eighths, jumping an octave on sixteenths 6 and 14, with the beats
            // accented.
            for (int i = 0; i < 16; i += 2)
                Add(Instrument::Bass, t0 + i * step, step * 1.6, root + ((i == 6 || i == 14) ? 12 : 0),
                    v * (i % 4 == 0 ? 1.0f : 0.8f), 0.0f);
            break;
        case Bass::Offbeat:
            // The downbeat, then sixteenths 2, 6, 10 and 14, the last an octave up.
            Add(Instrument::Bass, t0, step * 1.5, root, v, 0.0f);
            for (int i = 2; i < 16; i += 4)
                Add(Instrument::Bass, t0 + i * step, step * 1.7, root + (i == 14 ? 12 : 0), v * 0.9f, 0.0f);
            break;
        case Bass::Gallop:
            // Twelve notes that skip each beat's second sixteenth, giving the gallop rhythm.
            for (int i : {0, 2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15})
                Add(Instrument::Bass, t0 + i * step, step * 0.85, root + (i == 12 ? 12 : 0),
                    v * (i % 4 == 0 ? 1.0f : 0.75f), 0.0f);
            break;
        }
    }

    void WriteArp(int bar, const Chord& chord)
    {
        if (s.arp == Arp::None)
            return;
        // The three chord tones from the octave at keyRoot + 19, sorted, plus the lowest an octave
        // up as the fourth.
        int tones[4];
        for (int k = 0; k < 3; ++k)
            tones[k] = InRange(ChordScaleNote(chord, 2 * k), s.keyRoot + 19);
        std::sort(tones, tones + 3);
        tones[3] = tones[0] + 12;
        // Indexed by note count: eighths use the pattern once per bar, sixteenths twice.
        const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        const int stride = s.arp == Arp::Sixteenths ? 1 : 2;
        for (int i = 0, n = 0; i < 16; i += stride, ++n)
        {
            const float accent = (i % 4 == 0) ? 1.0f : 0.75f;
            const float pan = (n % 2 == 0) ? -0.35f : 0.35f;
            Add(Instrument::Arp, BarStart(bar) + i * step, step * stride * 0.7, tones[pattern[n % 8]],
                0.42f * accent * Energy(), pan);
        }
    }

    // On each eighth, draws whether to play (skipping below 0.45), then which tone: k of 3 gives
    // the root an octave up.
    void WriteBell(int bar, const Chord& chord)
    {
        for (int i = 0; i < 16; i += 2)
        {
            if (rng.Unit() < 0.45f)
                continue;
            const int k = static_cast<int>(rng.Unit() * 4.0f);
            const int pitch = InRange(ChordScaleNote(chord, 2 * (k % 3)), s.keyRoot + 24) + (k == 3 ? 12 : 0);
            Add(Instrument::Bell, BarStart(bar) + i * step, step * 2.0, pitch, 0.35f + 0.15f * rng.Unit(),
                rng.Bipolar() * 0.6f);
        }
    }

    bool LeadOn(int bar) const
    {
        switch (s.lead)
        {
        case LeadPlays::Never:
            return false;
        case LeadPlays::Always:
            return true;
        case LeadPlays::FirstOfEachSixteenBars:
            return bar % 16 < 8;
        case LeadPlays::SecondOfEachSixteenBars:
            return bar % 16 >= 8;
        }
        // Reached only if s.lead holds a value outside the four enumerators.
        return false;
    }

    // Builds a two-bar melody of 32 sixteenths. With leadDensity 0.5, a draw below 0.275 gives 2
    // sixteenths, below 0.575 gives 4, below 0.9 gives 6, and anything else gives 8.
    std::vector<MotifNote> MakeMotif(Noise& random) const
    {
        std::vector<MotifNote> motif;
        // Degrees relative to the chord root: the fifth below, root, third, fifth and octave.
        const int chordTones[] = {-3, 0, 2, 4, 7};
        // The line starts on the root, third or fifth.
        int degree = chordTones[1 + static_cast<int>(random.Unit() * 3.0f)];
        for (int at = 0; at < 32;)
        {
            int length;
            const float r = random.Unit();
            if (r < s.leadDensity * 0.55f)
                length = 2;
            else if (r < s.leadDensity * 0.55f + 0.3f)
                length = 4;
            else if (r < 0.9f)
                length = 6;
            else
                length = 8;
            // A note at sixteenth 6 of a half bar would cross the half-bar line; capping it at 2
            // makes the next note start on it.
            if (at % 8 == 6 && length > 2)
                length = 2; // land the next note on the beat
            // Keeps the last note inside the two bars.
            length = std::min(length, 32 - at);
            // Rests happen only away from the bar line and are likelier at low density; the length
            // drawn above is then unused.
            if (at % 16 != 0 && random.Unit() < 0.2f - 0.12f * s.leadDensity)
            {
                at += 2;
                continue;
            }
            if (at % 8 == 0)
            {
                // Strong beats take the chord tone nearest to where the line is.
                int best = chordTones[0];
                // On an equal distance, a coin flip decides, so a later tone may replace an
                // earlier one; each tie costs a draw.
                for (int tone : chordTones)
                    if (std::abs(tone - degree) < std::abs(best - degree) ||
                        (std::abs(tone - degree) == std::abs(best - degree) && random.Unit() < 0.5f))
                        best = tone;
                degree = best;
            }
            else
            {
                const int moves[] = {-2, -1, -1, 1, 1, 2, 3};
                // The moves lean upward, and the clamp keeps the line between degrees -3 and 9.
                degree = std::clamp(degree + moves[static_cast<int>(random.Unit() * 7.0f)], -3, 9);
            }
            motif.push_back(MotifNote{at, length, degree});
            at += length;
        }
        return motif;
    }

    // Plays the half of the motif given by half (sixteenths 0–15 or 16–31), shifted to the bar's
    // start.
    void WriteLead(int bar, const Chord& chord, const std::vector<MotifNote>& motif, int half, bool cadence)
    {
        const double t0 = BarStart(bar);
        for (std::size_t n = 0; n < motif.size(); ++n)
        {
            const MotifNote& note = motif[n];
            const int local = note.step - 16 * half;
            if (local < 0 || local >= 16)
                continue;
            int degree = note.degree;
            double length = note.length;
            // A note is the bar's last when no note follows or the next one starts in a later
            // half.
            const bool lastOfBar = (n + 1 == motif.size()) || motif[n + 1].step >= 16 * (half + 1);
            if (cadence && lastOfBar)
            {
                // Phrases close on the chord's root, held to the bar line.
                degree = 0;
                // Held to the bar line: a note at local 12 lasts 4 sixteenths.
                length = 16 - local;
            }
            // Kept below two octaves above the tonic: higher, a saw lead turns shrill.
            int pitch = ChordScaleNote(chord, degree) + 24;
            // Folds the pitch down by octaves until it is at most keyRoot + 38.
            while (pitch > s.keyRoot + 38)
                pitch -= 12;
            const float accent = (local % 4 == 0) ? 1.0f : 0.85f;
            // A gap of 0.3 sixteenth separates notes, but a note is never shorter than one
            // sixteenth.
            Add(Instrument::Lead, t0 + local * step, std::max(1.0, length - 0.3) * step, pitch,
                0.5f * accent * Energy(), 0.1f);
        }
    }

    // Each hit lasts a sixteenth and draws rng once for a 0.9–1.0 velocity scale, even when Add
    // drops it.
    void Hit(Instrument instrument, int bar, int i, float velocity, double pitch = 60.0, float pan = 0.0f)
    {
        const float humanise = 0.9f + 0.1f * rng.Unit();
        Add(instrument, BarStart(bar) + i * step, step, pitch, velocity * humanise * Energy(), pan);
    }

    void WriteDrums(int bar)
    {
        Drums style = s.drums;
        // Build bars use the light pulse unless the section has no drums at all.
        if (bar < s.buildBars && style != Drums::None)
            style = Drums::Pulse;
        // The last bar of every eight, in sections of four or more bars, gives its final beat to a
        // fill.
        const bool fill = bars >= 4 && bar % 8 == 7 &&
                          (style == Drums::Drive || style == Drums::Battle || style == Drums::HalfTime);
        // A crash on each eight-bar boundary and on the first full-kit bar after the build; with
        // no build bars that is bar 0.
        const bool crash =
            style != Drums::None && style != Drums::Pulse && (bar % 8 == 0 || bar == s.buildBars);
        if (crash)
            Hit(Instrument::Crash, bar, 0, 0.8f, 60.0, 0.3f);
        switch (style)
        {
        case Drums::None:
            break;
        case Drums::Pulse:
            Hit(Instrument::Kick, bar, 0, 0.65f);
            Hit(Instrument::Kick, bar, 8, 0.5f);
            for (int i = 2; i < 16; i += 4)
                Hit(Instrument::ClosedHat, bar, i, 0.5f, 60.0, 0.25f);
            break;
        case Drums::Drive:
            for (int i = 0; i < 16; i += 4)
                Hit(Instrument::Kick, bar, i, 1.0f);
            // In a fill bar the hats stop after sixteenth 11 so the fill owns the last beat.
            for (int i = 0; i < (fill ? 12 : 16); ++i)
            {
                if (i % 4 == 2)
                    Hit(Instrument::OpenHat, bar, i, 0.55f, 60.0, 0.25f);
                else
                    Hit(Instrument::ClosedHat, bar, i, i % 2 == 0 ? 0.5f : 0.3f, 60.0, 0.25f);
            }
            Hit(Instrument::Snare, bar, 4, 0.9f);
            if (!fill)
                Hit(Instrument::Snare, bar, 12, 0.9f);
            break;
        case Drums::HalfTime:
            Hit(Instrument::Kick, bar, 0, 1.0f);
            Hit(Instrument::Kick, bar, 10, 0.8f);
            // Odd bars add a pickup kick on sixteenth 3.
            if (bar % 2 == 1)
                Hit(Instrument::Kick, bar, 3, 0.6f);
            Hit(Instrument::Snare, bar, 8, 0.9f);
            for (int i = 0; i < 16; i += 2)
                Hit(i == 14 ? Instrument::OpenHat : Instrument::ClosedHat, bar, i, i % 4 == 0 ? 0.5f : 0.35f,
                    60.0, 0.25f);
            break;
        case Drums::Battle:
            for (int i : {0, 3, 6, 8, 11, 14})
                Hit(Instrument::Kick, bar, i, i % 8 == 0 ? 1.0f : 0.85f);
            Hit(Instrument::Snare, bar, 4, 1.0f);
            if (!fill)
            {
                Hit(Instrument::Snare, bar, 12, 1.0f);
                Hit(Instrument::Snare, bar, 15, 0.35f);
            }
            for (int i = 0; i < (fill ? 12 : 16); ++i)
                Hit(Instrument::ClosedHat, bar, i, i % 2 == 0 ? 0.55f : 0.35f, 60.0, 0.25f);
            break;
        case Drums::Ending:
            Hit(Instrument::Kick, bar, 0, 1.0f);
            break;
        }
        if (fill)
        {
            if (style == Drums::HalfTime)
            {
                // Four toms descend across the last beat, panned from left (-0.4) to right (0.41).
                const double toms[] = {57, 52, 47, 43};
                for (int i = 0; i < 4; ++i)
                    Hit(Instrument::Tom, bar, 12 + i, 0.7f + 0.1f * i, toms[i], -0.4f + 0.27f * i);
            }
            else
            {
                // A snare crescendo from 0.45 to 0.9 over the last four sixteenths, after two toms
                // on sixteenths 8 and 10.
                for (int i = 12; i < 16; ++i)
                    Hit(Instrument::Snare, bar, i, 0.45f + 0.15f * (i - 12));
                Hit(Instrument::Tom, bar, 8, 0.8f, 55.0, -0.3f);
                Hit(Instrument::Tom, bar, 10, 0.8f, 48.0, 0.3f);
            }
        }
    }

    const Section& s;
    const Piece& piece;
    std::vector<NoteEvent>& notes;
    // One stream shared by bells, drum humanising and answer motifs; its draws follow the order in
    // Write.
    Noise rng;
    int bars;
    double barLength;
    double step;
};

// The level's music follows the level: calm opening, waves from 4 s, the first boss at 71 s,
// its attacks from 106 s, mixed waves from 127 s, rock fields at 188 s, the final boss at
// 257 s with its command bursts, and a finale until the level ends at 424.5 s; then the last
// chord rings out.
Piece MarsPiece()
{
    // MIDI tonics: the later sections move from a to b, two semitones higher.
    const int a = 45, b = 47;
    const std::vector<int> tonic = {0}, waves = {0, 5, 2, 6}, boss = {0, 1, 0, 6},
                           push = {0, 3, 5, 4 + kRaised};
    const std::vector<int> drift = {3, 6, 0, 0}, rise = {0, 0, 1, 1}, finale = {5, 6, 4 + kRaised};
    Piece p;
    // Longer than the last section's end at 428.5 s, so the final chord has time to die away under
    // RenderPiece's fade.
    p.length = 430.0;
    p.loops = false;
    p.echoSeconds = 0.345;
    p.reverbRoom = 0.75;
    p.themeSeed = 1701;
    using D = Drums;
    using B = Bass;
    using L = LeadPlays;
    const Arp arp16 = Arp::Sixteenths, arp8 = Arp::Eighths, noArp = Arp::None;
    const Mode minor = Mode::Aeolian, dark = Mode::Phrygian;
    // clang-format off
    p.sections = {
        // start, end, bpm, key, mode, chords, bars per chord, drums, build bars, bass, arp, bell, lead,
        // lead density, tone, energy, riser, seed
        {0.0,   4.0,   120, a, minor, tonic, 1, D::None, 0, B::Held, noArp, false, L::Never, 0.0f, 0.2f, 0.3f, true, 11},
        {4.0,   71.0,  130, a, minor, waves, 1, D::Drive, 4, B::Offbeat, arp16, false, L::SecondOfEachSixteenBars, 0.5f, 0.45f, 0.75f, true, 12},
        {71.0,  106.0, 130, a, dark, boss, 1, D::Battle, 0, B::Gallop, arp16, false, L::Always, 0.55f, 0.55f, 0.9f, false, 13},
        {106.0, 127.0, 130, a, dark, boss, 1, D::Battle, 0, B::Gallop, arp16, false, L::Always, 0.8f, 0.7f, 1.0f, true, 14},
        {127.0, 188.0, 130, a, minor, push, 1, D::Drive, 0, B::Eighths, arp8, false, L::FirstOfEachSixteenBars, 0.6f, 0.5f, 0.85f, true, 15},
        {188.0, 257.0, 130, a, Mode::Dorian, drift, 2, D::HalfTime, 4, B::Held, noArp, true, L::SecondOfEachSixteenBars, 0.3f, 0.3f, 0.45f, true, 16},
        {257.0, 272.0, 130, a, dark, rise, 1, D::Battle, 0, B::Gallop, noArp, false, L::Never, 0.0f, 0.3f, 0.85f, true, 17},
        {272.0, 307.5, 130, b, dark, boss, 1, D::Battle, 0, B::Gallop, arp16, false, L::Always, 0.8f, 0.7f, 1.0f, false, 18},
        {307.5, 349.0, 130, b, minor, waves, 1, D::Drive, 0, B::Offbeat, arp16, false, L::FirstOfEachSixteenBars, 0.6f, 0.55f, 0.85f, true, 19},
        {349.0, 364.0, 130, b, dark, boss, 1, D::Battle, 0, B::Gallop, arp16, false, L::Always, 0.9f, 0.75f, 1.0f, false, 20},
        {364.0, 401.0, 130, b, minor, push, 1, D::Drive, 0, B::Eighths, arp16, false, L::Always, 0.7f, 0.65f, 0.95f, true, 21},
        {401.0, 418.5, 130, b, dark, boss, 1, D::Battle, 0, B::Gallop, arp16, false, L::Always, 1.0f, 0.8f, 1.0f, false, 22},
        {418.5, 424.5, 120, b, minor, finale, 1, D::Battle, 0, B::Eighths, arp16, false, L::Never, 0.0f, 0.8f, 1.0f, true, 23},
        {424.5, 428.5, 60,  b, Mode::Ionian, tonic, 1, D::Ending, 0, B::Held, noArp, true, L::Never, 0.0f, 0.5f, 0.8f, false, 24},
    };
    // clang-format on
    return p;
}

// The menus' theme: calm, bell-like and unhurried; it loops without a seam.
Piece NeptunePiece()
{
    // One bar at 84 bpm, about 2.857 s; section bounds are whole bars, so each section rounds to
    // exactly 8 bars and the loop lands on a bar line.
    const double bar = 240.0 / 84.0;
    const std::vector<int> chords = {0, 3, 6, 2};
    Piece p;
    p.length = 24 * bar;
    p.loops = true;
    // Three eighths of a bar, i.e. one and a half beats.
    p.echoSeconds = 0.75 * bar / 2.0;
    p.reverbRoom = 0.9;
    p.themeSeed = 4242;
    using L = LeadPlays;
    const Mode mode = Mode::Dorian;
    // clang-format off
    p.sections = {
        {0.0,      8 * bar,  84, 50, mode, chords, 2, Drums::None,  0, Bass::Held, Arp::None,    true, L::Never,  0.0f, 0.25f, 0.3f,  false, 31},
        {8 * bar,  16 * bar, 84, 50, mode, chords, 2, Drums::Pulse, 0, Bass::Held, Arp::Eighths, true, L::Always, 0.3f, 0.3f,  0.35f, false, 32},
        {16 * bar, 24 * bar, 84, 50, mode, chords, 2, Drums::Pulse, 0, Bass::Held, Arp::Eighths, true, L::Always, 0.4f, 0.35f, 0.4f,  false, 33},
    };
    // clang-format on
    return p;
}

// Game over: slow and mournful.
Piece UranusPiece()
{
    const double bar = 240.0 / 70.0;
    const std::vector<int> chords = {0, 5, 3, 4 + kRaised};
    Piece p;
    p.length = 8 * bar;
    p.loops = true;
    // A quarter of a bar, one beat at 70 bpm.
    p.echoSeconds = 0.5 * bar / 2.0;
    p.reverbRoom = 0.9;
    p.themeSeed = 77;
    // clang-format off
    p.sections = {
        {0.0, 8 * bar, 70, 45, Mode::Aeolian, chords, 1, Drums::None, 0, Bass::Held, Arp::None, true, LeadPlays::Always, 0.1f, 0.2f, 0.3f, false, 41},
    };
    // clang-format on
    return p;
}

// Victory: a major-key fanfare over a driving beat.
Piece SaturnPiece()
{
    const double bar = 240.0 / 124.0;
    const std::vector<int> chords = {0, 4, 5, 3, 0, 4, 3, 4};
    Piece p;
    p.length = 16 * bar;
    p.loops = true;
    // Three eighths of a bar, one and a half beats at 124 bpm.
    p.echoSeconds = 0.375 * bar;
    p.reverbRoom = 0.8;
    p.themeSeed = 9001;
    // clang-format off
    p.sections = {
        {0.0, 16 * bar, 124, 48, Mode::Ionian, chords, 1, Drums::Drive, 0, Bass::Eighths, Arp::Sixteenths, false, LeadPlays::Always, 0.6f, 0.65f, 0.9f, false, 51},
    };
    // clang-format on
    return p;
}

// Composes the piece whose resource name matches and returns true; on no match it returns false
// and leaves piece as it was.
bool FindPiece(const std::string& name, Piece& piece)
{
    const std::pair<MusicId, Piece (*)()> pieces[] = {
        {MusicMars, MarsPiece},
        {MusicNeptune, NeptunePiece},
        {MusicUranus, UranusPiece},
        {MusicSaturn, SaturnPiece},
    };
    for (const auto& [id, compose] : pieces)
        if (name == GameResources::musicNames[id])
        {
            piece = compose();
            return true;
        }
    return false;
}

// Threads take the track in time slices. Every sample still sums its notes in score order, so
// the bytes do not depend on how many threads did the work.
void MixNotes(const std::vector<NoteEvent>& notes, Mix& mix, unsigned threads)
{
    // Each worker claims ten-second slices through the atomic counter until one starts past the
    // end. RenderNote writes only inside [from, to), so no two threads touch the same frame.
    const std::size_t frames = mix.left.size();
    const std::size_t slice = 10 * kSampleRate;
    std::atomic<std::size_t> next{0};
    auto worker = [&]
    {
        for (std::size_t from = slice * next++; from < frames; from = slice * next++)
        {
            const std::size_t to = std::min(frames, from + slice);
            // Notes are visited in score order within each slice, which keeps every sample's sum
            // order fixed.
            for (std::size_t n = 0; n < notes.size(); ++n)
            {
                const double start = notes[n].start * kSampleRate;
                const double end = start + SoundingTime(notes[n]) * kSampleRate;
                // The overlap test allows one frame of slack on each side.
                if (start < to + 1 && end + 1 > from)
                    RenderNote(notes[n], static_cast<std::uint32_t>(n * 2654435761u + 1u), from, to, mix);
            }
        }
    };
    std::vector<std::thread> pool;
    // The caller works too, so threads - 1 extra threads are started, and 0 counts as 1.
    for (unsigned t = 1; t < std::max(1u, threads); ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool)
        thread.join();
}

// Loud passages are rounded off gently instead of clipping.
void Master(StereoTrack& track)
{
    float peak = 0.0f;
    for (std::size_t i = 0; i < track.left.size(); ++i)
        peak = std::max({peak, std::fabs(track.left[i]), std::fabs(track.right[i])});
    // A silent track is left as it is, which also avoids dividing by zero.
    if (peak <= 0.0f)
        return;
    // The loudest sample enters tanh at 1.3, so after scaling it leaves at exactly 0.9. A sample
    // at half the peak comes out at 0.597 instead of 0.45, so quiet parts rise relative to loud
    // ones.
    const float drive = 1.3f / peak;
    const float outputPeak = 0.9f / std::tanh(1.3f);
    for (std::size_t i = 0; i < track.left.size(); ++i)
    {
        track.left[i] = outputPeak * std::tanh(track.left[i] * drive);
        track.right[i] = outputPeak * std::tanh(track.right[i] * drive);
    }
}
} // namespace

double StereoTrack::Seconds() const
{
    return static_cast<double>(left.size()) / kSampleRate;
}

const std::vector<std::string>& MusicTrackNames()
{
    // Built once, on first use, from all the resource names.
    static const std::vector<std::string> names(std::begin(GameResources::musicNames),
                                                std::end(GameResources::musicNames));
    return names;
}

bool FindTrackSource(const std::string& trackName, TrackSource& source)
{
    // The cuts are the level's music heard from part-way through, for trying out its later waves.
    const std::pair<MusicId, double> cuts[] = {
        {MusicMars70, 70.0},   {MusicMars140, 140.0}, {MusicMars210, 210.0},
        {MusicMars280, 280.0}, {MusicMars350, 350.0},
    };
    // The cut names map to the level's piece plus a start offset in seconds; any other name must
    // name a piece itself.
    for (const auto& [id, offset] : cuts)
        if (trackName == GameResources::musicNames[id])
        {
            source = TrackSource{GameResources::musicNames[MusicMars], offset};
            return true;
        }
    Piece piece;
    if (FindPiece(trackName, piece))
    {
        source = TrackSource{trackName, 0.0};
        return true;
    }
    return false;
}

bool IsLoopingPiece(const std::string& piece)
{
    Piece p;
    // Composes the whole piece just to read whether it loops.
    return FindPiece(piece, p) && p.loops;
}

StereoTrack RenderPiece(const std::string& name, unsigned threads)
{
    Piece piece;
    // An unknown name gives an empty track.
    if (!FindPiece(name, piece))
        return {};
    std::vector<NoteEvent> notes;
    // Sections append in order, so the notes end up in score order.
    for (const Section& section : piece.sections)
        SectionWriter(section, piece, notes).Write();

    const auto length = static_cast<std::size_t>(std::llround(piece.length * kSampleRate));
    // A loop is rendered with room for its ringing tail, which is then folded onto its start:
    // the end of the last bar is heard over the first bar, exactly as when the track repeats.
    const std::size_t tail = piece.loops ? static_cast<std::size_t>(6 * kSampleRate) : 0;
    Mix mix(length + tail);
    MixNotes(notes, mix, threads);
    PingPongDelay(mix.echoSend, mix.left, mix.right,
                  static_cast<std::size_t>(std::llround(piece.echoSeconds * kSampleRate)), 0.4f, 0.5f);
    Reverb(piece.reverbRoom, 0.45).Process(mix.reverbSend, mix.left, mix.right, 1.0f);

    // Wraps with i % length, so a loop shorter than the tail still folds all of it.
    for (std::size_t i = 0; i < tail; ++i)
    {
        mix.left[i % length] += mix.left[length + i];
        mix.right[i % length] += mix.right[length + i];
    }
    StereoTrack track;
    track.left = std::move(mix.left);
    track.right = std::move(mix.right);
    // Drops the tail frames, which are already folded in.
    track.left.resize(length);
    track.right.resize(length);
    if (!piece.loops)
    {
        // The last chord dies away to silence by the end of the track.
        const std::size_t fade = 2 * kSampleRate;
        // A linear ramp over the last two seconds: gain 0 on the final frame and 0.5 one second
        // before. The length check covers tracks shorter than the fade.
        for (std::size_t i = 0; i < fade && i < length; ++i)
        {
            const float g = static_cast<float>(i) / fade;
            track.left[length - 1 - i] *= g;
            track.right[length - 1 - i] *= g;
        }
    }
    // Mastering runs after the fade, so the peak is measured on the faded track.
    Master(track);
    return track;
}
} // namespace audiogen
