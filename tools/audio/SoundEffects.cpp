// Synthesises the game's sound effects, one mono buffer per name in the game's sound table.
#include "tools/audio/SoundEffects.h"

#include "game/assets/GameResources.h"
#include "tools/audio/Dsp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>

namespace audiogen
{
namespace
{
using Samples = std::vector<float>;

// Builds each game sound from its own small synthesis function and levels it using a table that
// ties a sound identifier to its loop flag, peak and drive. One-shot sounds go through Render,
// which calls a voice once per sample with the time in seconds. Looping sounds go through
// RenderLoop, which works in integer sample indices and whole-hertz tones so the buffer wraps
// without a seam. Each voice keeps its oscillator, filter and noise state in lambda captures, so
// samples are produced strictly in order and each render starts with fresh state. The public
// functions look a name up in the table, render it and pass the result through Finish.
std::size_t SamplesFor(double seconds)
{
    return static_cast<std::size_t>(seconds * kSampleRate);
}

// Saturates by `drive` (1 = none) for density, scales to the given peak; one-shots also get a
// few samples of fade at both ends so that starting and stopping them never clicks.
void Finish(Samples& s, float peak, float drive, bool oneShot)
{
    // The first peak measurement only normalises the tanh input below, so that input spans
    // [-drive, drive] whatever the render's raw level.
    float maxAbs = 0.0f;
    for (float v : s)
        maxAbs = std::max(maxAbs, std::fabs(v));
    // A drive of 1 or less skips saturation, and so does an all-zero buffer, which avoids dividing
    // by zero. With drive 2.5, a sample at the old peak becomes tanh(2.5) ≈ 0.987 and one at half
    // the peak becomes tanh(1.25) ≈ 0.848, so quieter parts are lifted relative to the peak.
    if (drive > 1.0f && maxAbs > 0.0f)
        for (float& v : s)
            v = std::tanh(drive * v / maxAbs);
    // The peak is measured again because tanh changed it. The scaling then puts the loudest sample
    // exactly at `peak`, for example 0.95 for the large explosion.
    maxAbs = 0.0f;
    for (float v : s)
        maxAbs = std::max(maxAbs, std::fabs(v));
    if (maxAbs > 0.0f)
        for (float& v : s)
            v *= peak / maxAbs;
    // Loops skip the fades, which would otherwise put a dip at the seam where the last sample
    // meets the first.
    if (!oneShot)
        return;
    // The fade-in is at most 32 samples and never more than a quarter of the buffer, so a short
    // buffer is not faded away entirely. The first sample becomes zero.
    const std::size_t fadeIn = std::min<std::size_t>(32, s.size() / 4);
    for (std::size_t i = 0; i < fadeIn; ++i)
        s[i] *= static_cast<float>(i) / fadeIn;
    // The fade-out covers 6 ms of samples, also capped at a quarter of the buffer, and the last
    // sample (i = 0) becomes zero. Because of the two caps, the fades never overlap, and an empty
    // buffer skips both loops.
    const std::size_t fadeOut = std::min<std::size_t>(SamplesFor(0.006), s.size() / 4);
    for (std::size_t i = 0; i < fadeOut; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
}

// Sample i is evaluated at t = i / kSampleRate, and the voice is called once per sample in
// increasing order. The number of samples comes from truncating seconds × kSampleRate.
Samples Render(double seconds, const std::function<double(double t)>& voice)
{
    Samples s(SamplesFor(seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(voice(static_cast<double>(i) / kSampleRate));
    return s;
}

// Phase of a whole-hertz tone at sample i, computed exactly so that a loop of one second (or
// any whole number of seconds) always closes on the same phase it started with.
double LoopPhase(int hz, std::int64_t i)
{
    // The product hz × i is reduced modulo kSampleRate in 64-bit integers, so the phase stays
    // exact at any index. At i = kSampleRate it returns to 0 for every whole hz, which is exactly
    // where a one-second loop wraps.
    return static_cast<double>((hz * i) % kSampleRate) / kSampleRate;
}
double LoopSine(int hz, std::int64_t i)
{
    return std::sin(2.0 * kPi * LoopPhase(hz, i));
}
double LoopSaw(int hz, std::int64_t i)
{
    // The saw rises from -1 at phase 0 to just under 1, then wraps.
    return 2.0 * LoopPhase(hz, i) - 1.0;
}

// Renders a loop of `seconds` whole seconds. The voice is run for two periods and the second is
// kept, so filters have settled and the end joins the start. Noise for the voice comes from a
// table one period long, read cyclically.
Samples RenderLoop(int seconds, std::uint32_t seed,
                   const std::function<double(std::int64_t i, double noise)>& voice)
{
    // With a period of whole seconds, every LoopPhase tone with a whole-hertz frequency completes
    // a whole number of cycles per period.
    const std::size_t period = static_cast<std::size_t>(seconds) * kSampleRate;
    Noise noise(seed);
    // The table is filled once from `seed`, and both passes read the same values, so the noise
    // repeats exactly at the loop point.
    Samples table(period);
    for (float& v : table)
        v = noise.Bipolar();
    Samples s(period);
    // The first pass only warms up the filter state captured by the voice, and the second pass is
    // the one stored. The second pass begins right after a first pass that ended on index
    // period-1, which matches what a looping player hears after the stored buffer's last sample.
    for (std::size_t i = 0; i < 2 * period; ++i)
    {
        const double v = voice(static_cast<std::int64_t>(i % period), table[i % period]);
        if (i >= period)
            s[i - period] = static_cast<float>(v);
    }
    return s;
}

Samples FocusBlip()
{
    Phase a, b;
    return Render(0.16,
                  [&](double t)
                  {
                      // The first note is cut at 55 ms and the second is timed from 50 ms, so the
                      // two notes overlap briefly with no gap. Each pitch of the second note is
                      // about 1.5 times the matching pitch of the first (1975.5 / 1318.5 ≈ 1.498).
                      const double first = t < 0.055 ? Decay(t, 0.03, 0.055) : 0.0;
                      const double second = Decay(t - 0.05, 0.035, 0.11);
                      return first * (a.Sine(1318.5) + 0.25 * a.Triangle(2637.0)) +
                             second * (b.Sine(1975.5) + 0.2 * b.Triangle(3951.0));
                  });
}

Samples PlayerShot()
{
    Phase osc, sub;
    Svf tone;
    Noise noise(11);
    return Render(0.17,
                  [&](double t)
                  {
                      // The sweep falls from 1 to e^-3.4 ≈ 0.033 at the end (0.17 s). This pulls
                      // the cutoff from 7900 Hz to about 1130 Hz and the square from 1740 Hz to
                      // about 290 Hz.
                      const double sweep = std::exp(-t / 0.05);
                      tone.Set(900.0 + 7000.0 * sweep, 1.2);
                      const double body = 0.7 * osc.Square(240.0 + 1500.0 * sweep, 0.3) +
                                          0.4 * sub.Triangle(120.0 + 600.0 * sweep);
                      // A 12 ms noise burst fading linearly to zero gives the attack its click.
                      const double click = t < 0.012 ? noise.Bipolar() * (1.0 - t / 0.012) : 0.0;
                      return (tone.Low(body) + 0.5 * click) * Decay(t, 0.05, 0.17);
                  });
}

Samples PlayerBlast()
{
    Phase sub, growl;
    Svf band, low;
    Noise noise(12);
    return Render(1.1,
                  [&](double t)
                  {
                      // The sweep's time constant is 0.25 s. At t = 0.5 s it is e^-2 ≈ 0.135,
                      // which puts the band centre near 630 Hz and the growl near 50 Hz.
                      const double sweep = std::exp(-t / 0.25);
                      band.Set(200.0 + 3200.0 * sweep, 1.5);
                      low.Set(300.0 + 2500.0 * sweep, 1.0);
                      const double whoosh = band.Band(noise.Bipolar());
                      const double body = low.Low(growl.Saw(35.0 + 110.0 * sweep));
                      const double boom = sub.Sine(40.0 + 160.0 * sweep);
                      // A 4 ms linear ramp keeps the start from stepping straight to full level.
                      const double attack = std::min(1.0, t / 0.004);
                      return attack * Decay(t, 0.32, 1.1) * (0.9 * whoosh + 0.6 * body + 0.8 * boom);
                  });
}

Samples InterceptorEngine()
{
    Svf low, hiss;
    low.Set(900.0, 2.0);
    hiss.Set(1800.0, 2.5);
    return RenderLoop(1, 13,
                      [&](std::int64_t i, double noise)
                      {
                          // The 98 Hz and 99 Hz saws beat once per second, so the beating closes
                          // at the one-second seam as well.
                          const double drone = LoopSaw(98, i) + LoopSaw(99, i) + 0.5 * LoopSaw(196, i);
                          const double whine = 0.12 * LoopSine(1470, i) + 0.06 * LoopSine(2205, i);
                          // The 3 Hz flutter and the 6 Hz swell on the hiss both complete whole
                          // cycles in one second.
                          const double flutter = 0.75 + 0.25 * LoopSine(3, i);
                          const double air = hiss.Band(noise) * (0.6 + 0.4 * LoopSine(6, i));
                          return flutter * (0.5 * low.Low(drone) + whine) + 0.35 * air;
                      });
}

Samples InterceptorFlip()
{
    Svf band;
    Phase sweepTone;
    Noise noise(14);
    const double length = 0.45;
    return Render(length,
                  [&](double t)
                  {
                      const double x = t / length;
                      // The arc rises from 0 to 1 at mid-length and falls back to 0, so the filter
                      // and tone sweep up and down and the sound starts and ends silent. Raising
                      // the arc to the power 1.5 narrows the swell.
                      const double arc = std::sin(kPi * x);
                      band.Set(400.0 + 2800.0 * arc, 3.0);
                      const double tone = 0.15 * sweepTone.Saw(150.0 + 500.0 * arc);
                      return std::pow(arc, 1.5) * (band.Band(noise.Bipolar()) + tone);
                  });
}

Samples BossEngine()
{
    Svf low, rumble;
    rumble.Set(150.0, 0.9);
    return RenderLoop(2, 15,
                      [&](std::int64_t i, double noise)
                      {
                          // Half-hertz sweeps need two-second loops to close; every tone is a
                          // multiple of half a hertz over that period.
                          const double cutoffLfo = 0.5 + 0.5 * LoopSine(1, i);
                          // The filter cutoff is updated only on every eighth sample and is held
                          // between updates.
                          if (i % 8 == 0)
                              low.Set(220.0 + 380.0 * cutoffLfo, 2.5);
                          // This drone uses saws at 41, 55, 82 and 110 Hz. 82 Hz is an octave
                          // above 41 Hz and 110 Hz an octave above 55 Hz, and the 41 Hz sine added
                          // below reinforces the lowest tone.
                          const double drone = LoopSaw(41, i) + 0.8 * LoopSaw(55, i) + 0.5 * LoopSaw(82, i) +
                                               0.3 * LoopSaw(110, i);
                          const double throb = 0.78 + 0.22 * LoopSine(2, i);
                          // The rumble is table noise low-passed at 150 Hz, so it also repeats
                          // exactly at the two-second seam.
                          return throb * (0.55 * low.Low(drone) + 0.9 * rumble.Low(noise)) +
                                 0.15 * LoopSine(41, i);
                      });
}

// The three explosion sizes share this voice. `length` sets the duration and scales every envelope
// time; `boomHz` is the thump's final pitch reference; `brightness` sets how far above 150 Hz the
// roar's cutoff starts; `seed` seeds the roar noise and, via seed × 7 + 1, a separate spark
// stream.
Samples Explosion(double length, double boomHz, double brightness, std::uint32_t seed)
{
    Svf low, crackleFilter;
    crackleFilter.Set(2500.0, 0.8);
    Phase boom;
    Noise noise(seed);
    Noise sparks(seed * 7 + 1);
    double crackle = 0.0;
    return Render(length,
                  [&](double t)
                  {
                      // For the medium call (length 1.1, brightness 4000), the time constant is
                      // 0.33 s. The cutoff starts at 4150 Hz and is about 150 + 4000 × e^-1 ≈ 1620
                      // Hz at 0.33 s.
                      const double sweep = std::exp(-t / (length * 0.3));
                      low.Set(150.0 + brightness * sweep, 0.8);
                      const double roar = low.Low(noise.Bipolar());
                      // Sparse sharp pops early on, like debris breaking up.
                      if (t < length * 0.4 && sparks.Unit() < 0.0025)
                          crackle = sparks.Bipolar();
                      // crackle holds the last pop's value and shrinks by 0.5 % per sample, so
                      // each pop is a short exponential tail rather than a single sample.
                      crackle *= 0.995;
                      // The pop gain falls linearly from 1 to 0 at 40 % of the length, the same
                      // point where new pops stop.
                      const double pops = crackleFilter.High(crackle) * (1.0 - t / (length * 0.4));
                      // The thump glides from twice boomHz down toward half boomHz, for example
                      // 140 Hz to 35 Hz for the medium explosion.
                      const double thump = boom.Sine(boomHz * (0.5 + 1.5 * std::exp(-t / 0.08)));
                      const double attack = std::min(1.0, t / 0.003);
                      return attack * (Decay(t, length * 0.28, length) * (1.2 * roar + 0.4 * pops) +
                                       Decay(t, length * 0.12, length) * 0.9 * thump);
                  });
}

Samples Plasma()
{
    Phase carrier, modulator, sub;
    const double length = 0.35;
    return Render(length,
                  [&](double t)
                  {
                      const double pitch = 330.0 + 700.0 * std::exp(-t / 0.07);
                      const double index = 0.5 + 3.5 * std::exp(-t / 0.05);
                      // This is phase modulation: the modulator runs at 1.5 times the pitch, and
                      // its index decays from 4 toward 0.5, so the tone starts bright and ends
                      // nearly pure.
                      const double fm =
                          std::sin(2.0 * kPi * carrier.Advance(pitch) + index * modulator.Sine(pitch * 1.5));
                      return Decay(t, 0.09, length) * (0.8 * fm + 0.25 * sub.Square(pitch * 0.5));
                  });
}

Samples MissileLaunch()
{
    Svf band;
    Phase thump;
    Noise noise(17);
    const double length = 0.75;
    return Render(length,
                  [&](double t)
                  {
                      // The band centre climbs linearly from 700 Hz to 2900 Hz over the first 0.3
                      // s and then holds. The 20 ms ramp on the hiss keeps the start from
                      // clicking.
                      band.Set(700.0 + 2200.0 * std::min(1.0, t / 0.3), 1.2);
                      const double hiss =
                          band.Band(noise.Bipolar()) * std::min(1.0, t / 0.02) * Decay(t, 0.25, length);
                      const double kick =
                          t < 0.2 ? thump.Sine(50.0 + 60.0 * std::exp(-t / 0.04)) * Decay(t, 0.05, 0.2) : 0.0;
                      return 1.1 * hiss + 0.8 * kick;
                  });
}

Samples MissileFlight()
{
    Svf band;
    band.Set(2500.0, 1.5);
    return RenderLoop(1, 18,
                      [&](std::int64_t i, double noise)
                      {
                          // Vibrato as phase modulation keeps the whistle periodic over the loop.
                          const double vibrato = 0.8 * std::sin(2.0 * kPi * LoopPhase(6, i));
                          // The 1200 Hz carrier and the 6 Hz vibrato both complete whole cycles
                          // per second, so the modulated whistle closes on the loop. The 600 Hz
                          // undertone sits an octave below.
                          const double whistle = std::sin(2.0 * kPi * LoopPhase(1200, i) + vibrato);
                          const double undertone = LoopSine(600, i);
                          return 0.6 * band.Band(noise) + 0.25 * whistle + 0.1 * undertone;
                      });
}

Samples PlasmaHit()
{
    Svf high;
    high.Set(1500.0, 0.9);
    Phase chirp;
    Noise noise(19);
    const double length = 0.25;
    return Render(length,
                  [&](double t)
                  {
                      const double crack = high.High(noise.Bipolar()) * Decay(t, 0.03, length);
                      // The chirp falls from 700 Hz toward 200 Hz beneath the high-passed noise
                      // crack.
                      const double ping =
                          chirp.Sine(200.0 + 500.0 * std::exp(-t / 0.04)) * Decay(t, 0.06, length);
                      return crack + 0.6 * ping;
                  });
}

Samples ShieldHum()
{
    Svf low;
    low.Set(1500.0, 1.5);
    return RenderLoop(1, 20,
                      [&](std::int64_t i, double noise)
                      {
                          const double hum =
                              LoopSine(220, i) + 0.6 * LoopSine(330, i) + 0.4 * LoopSine(440, i);
                          // A little table noise is mixed into the 110 Hz saw before the low-pass,
                          // which roughens the buzz.
                          const double buzz = low.Low(LoopSaw(110, i) + 0.05 * noise);
                          // The 660 Hz and 661 Hz sines beat once per second, matching the loop,
                          // and the 8 Hz tremolo also fits whole cycles.
                          const double shimmer = 0.2 * (LoopSine(660, i) + LoopSine(661, i));
                          const double tremolo = 0.8 + 0.2 * LoopSine(8, i);
                          return tremolo * (0.5 * hum + 0.3 * buzz + shimmer);
                      });
}

Samples Thump()
{
    Phase body;
    Svf low;
    low.Set(800.0, 0.7);
    Noise noise(21);
    const double length = 0.35;
    return Render(length,
                  [&](double t)
                  {
                      const double tone =
                          body.Sine(45.0 + 70.0 * std::exp(-t / 0.05)) * Decay(t, 0.08, length);
                      // A 20 ms filtered noise knock fades linearly over the start of a body tone
                      // that drops from 115 Hz toward 45 Hz.
                      const double knock = t < 0.02 ? low.Low(noise.Bipolar()) * (1.0 - t / 0.02) : 0.0;
                      return tone + 0.7 * knock;
                  });
}

// Each row describes one synthesised sound. `loops` chooses RenderLoop-style finishing without
// fades, `peak` and `drive` go straight to Finish, and `render` produces the raw buffer.
struct Effect
{
    SoundId id;
    bool loops;
    float peak;
    float drive;
    std::function<Samples()> render;
};

const std::vector<Effect>& Effects()
{
    // This table is built on first use as a function-local static. The explosion rows bind their
    // size, pitch, brightness and seed in lambdas, and no render runs until RenderSoundEffect asks
    // for one.
    static const std::vector<Effect> effects = {
        {SoundCollectionOrControlFocusChange, false, 0.8f, 1.0f, FocusBlip},
        {SoundPlayerShot, false, 0.8f, 1.5f, PlayerShot},
        {SoundPlayerBlast, false, 0.9f, 2.0f, PlayerBlast},
        {SoundInterceptor, true, 0.7f, 1.0f, InterceptorEngine},
        {SoundInterceptorFlip, false, 0.8f, 1.0f, InterceptorFlip},
        {SoundBoss, true, 0.8f, 1.5f, BossEngine},
        {SoundExplSmall, false, 0.85f, 2.5f, [] { return Explosion(0.55, 90.0, 5000.0, 7); }},
        {SoundExplMedium, false, 0.9f, 2.5f, [] { return Explosion(1.1, 70.0, 4000.0, 8); }},
        {SoundExplLarge, false, 0.95f, 2.5f, [] { return Explosion(2.4, 50.0, 3000.0, 9); }},
        {SoundPlasma, false, 0.75f, 1.0f, Plasma},
        {SoundMissile, false, 0.85f, 1.5f, MissileLaunch},
        {SoundMissileFlight, true, 0.7f, 1.0f, MissileFlight},
        {SoundPlasmaHit, false, 0.8f, 2.0f, PlasmaHit},
        {SoundShield, true, 0.7f, 1.0f, ShieldHum},
        {SoundThump, false, 0.9f, 1.5f, Thump},
    };
    return effects;
}

const Effect* Find(const std::string& name)
{
    // A linear search compares the name with the game's table entry for each row's id. The first
    // matching row wins, and an unknown name gives nullptr.
    for (const Effect& effect : Effects())
        if (name == GameResources::soundNames[effect.id])
            return &effect;
    return nullptr;
}
} // namespace

const std::vector<std::string>& SoundEffectNames()
{
    // Entry 0 of the game's table is skipped, so index k of this list is identifier k + 1.
    static const std::vector<std::string> names(std::begin(GameResources::soundNames) + 1,
                                                std::end(GameResources::soundNames));
    return names;
}

bool HasSoundEffect(const std::string& name)
{
    return Find(name) != nullptr;
}

bool IsLoopingSound(const std::string& name)
{
    const Effect* effect = Find(name);
    // An unknown name counts as not looping.
    return effect != nullptr && effect->loops;
}

std::vector<float> RenderSoundEffect(const std::string& name)
{
    const Effect* effect = Find(name);
    // An unknown name gives an empty buffer rather than an error.
    if (effect == nullptr)
        return {};
    Samples s = effect->render();
    // oneShot is the inverse of loops, so looping sounds are levelled but not faded at their ends.
    Finish(s, effect->peak, effect->drive, !effect->loops);
    return s;
}
} // namespace audiogen
