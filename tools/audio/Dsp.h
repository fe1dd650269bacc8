// Signal-processing building blocks shared by the sound effect and music renderers.
#pragma once

#include <cmath>
#include <cstdint>

namespace audiogen
{
constexpr double kPi = 3.14159265358979323846;
constexpr int kSampleRate = 44100;

// xorshift32: the same sequence on every run and every platform, so noise is reproducible.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : state(seed != 0 ? seed : 0x9e3779b9u) {}

    std::uint32_t NextBits()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Uniform in [-1, 1).
    float Bipolar() { return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }

private:
    std::uint32_t state;
};

// Trapezoidal state-variable filter: stays stable while its cutoff moves every few samples.
class Svf
{
public:
    void Set(double cutoffHz, double q)
    {
        const double nyquistSafe = kSampleRate * 0.45;
        if (cutoffHz > nyquistSafe)
            cutoffHz = nyquistSafe;
        if (cutoffHz < 10.0)
            cutoffHz = 10.0;
        const double g = std::tan(kPi * cutoffHz / kSampleRate);
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    void Process(double in)
    {
        const double v3 = in - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        low = v2;
        band = v1;
        high = in - k * v1 - v2;
    }
    double Low(double in)
    {
        Process(in);
        return low;
    }
    double High(double in)
    {
        Process(in);
        return high;
    }
    double Band(double in)
    {
        Process(in);
        return band;
    }

    double low = 0.0, band = 0.0, high = 0.0;

private:
    double k = 1.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    double ic1 = 0.0, ic2 = 0.0;
};

// Band-limited correction at a waveform's discontinuity; keeps saws and squares free of aliasing hiss.
inline double PolyBlep(double t, double dt)
{
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A phase in [0, 1) advanced by frequency / sample rate per sample.
class Phase
{
public:
    explicit Phase(double start = 0.0) : t(start) {}
    double Advance(double hz)
    {
        dt = hz / kSampleRate;
        const double now = t;
        t += dt;
        t -= std::floor(t);
        return now;
    }
    double Sine(double hz) { return std::sin(2.0 * kPi * Advance(hz)); }
    double Saw(double hz)
    {
        const double p = Advance(hz);
        return 2.0 * p - 1.0 - PolyBlep(p, dt);
    }
    double Square(double hz, double duty = 0.5)
    {
        const double p = Advance(hz);
        double shifted = p + 1.0 - duty;
        shifted -= std::floor(shifted);
        // Centred on zero whatever the duty cycle, so narrow pulses add no DC offset.
        return (p < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0) + PolyBlep(p, dt) - PolyBlep(shifted, dt);
    }
    double Triangle(double hz)
    {
        const double p = Advance(hz);
        return 1.0 - 4.0 * std::fabs(p - 0.5);
    }

private:
    double t;
    double dt = 0.0;
};

inline double MidiToHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Attack-decay-sustain-release level at time t of a note held for `held` seconds.
inline double Adsr(double t, double held, double attack, double decay, double sustain, double release)
{
    auto levelWhileHeld = [&](double time)
    {
        if (time < attack)
            return time / attack;
        if (time < attack + decay)
            return 1.0 - (1.0 - sustain) * (time - attack) / decay;
        return sustain;
    };
    if (t < 0.0)
        return 0.0;
    if (t < held)
        return levelWhileHeld(t);
    const double fromRelease = levelWhileHeld(held);
    if (t > held + release)
        return 0.0;
    return fromRelease * (1.0 - (t - held) / release);
}

// Exponential decay that reaches silence at exactly `length`, so a hit never ends on a step.
inline double Decay(double t, double timeConstant, double length)
{
    if (t < 0.0 || t >= length)
        return 0.0;
    const double tail = std::exp(-length / timeConstant);
    return (std::exp(-t / timeConstant) - tail) / (1.0 - tail);
}
} // namespace audiogen
