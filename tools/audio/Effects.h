// Room reverb and echo applied to the music's send buses.
#pragma once

#include <cstddef>
#include <vector>

namespace audiogen
{
// A dense hall from parallel damped combs into series all-passes; the right channel uses
// slightly longer delays so the tail spreads across the stereo field.
class Reverb
{
public:
    Reverb(double roomSize, double damping);

    // Adds the reverberated mono input to both outputs.
    void Process(const std::vector<float>& in, std::vector<float>& outLeft, std::vector<float>& outRight,
                 float wet);

private:
    struct Comb
    {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass
    {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    float Run(float in, std::vector<Comb>& combs, std::vector<AllPass>& passes);

    float feedback;
    float damp;
    std::vector<Comb> combsLeft, combsRight;
    std::vector<AllPass> passesLeft, passesRight;
};

// Ping-pong echo: the first repeat on the left, the next on the right, each darker than the last.
void PingPongDelay(const std::vector<float>& in, std::vector<float>& outLeft, std::vector<float>& outRight,
                   std::size_t delaySamples, float feedback, float wet);
} // namespace audiogen
