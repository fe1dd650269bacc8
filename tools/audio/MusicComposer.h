// Composes and renders the game's music: the menu theme, the level's score, game over and victory.
#pragma once

#include <string>
#include <vector>

namespace audiogen
{
struct StereoTrack
{
    std::vector<float> left, right;
    double Seconds() const;
};

// The 9 track names in the order of the game's music identifiers 0 to 8.
const std::vector<std::string>& MusicTrackNames();

// A track is a rendered piece heard from an offset: the level's cuts are the level's music
// started part-way through.
struct TrackSource
{
    std::string piece;
    double offsetSeconds;
};
bool FindTrackSource(const std::string& trackName, TrackSource& source);

// True for the pieces the game loops seamlessly (all but the level's music, which ends the level).
bool IsLoopingPiece(const std::string& piece);

// Renders "Neptune", "Mars", "Uranus" or "Saturn" at kSampleRate; an empty track for other names.
// `threads` notes are rendered in parallel; the result does not depend on it.
StereoTrack RenderPiece(const std::string& piece, unsigned threads);
} // namespace audiogen
