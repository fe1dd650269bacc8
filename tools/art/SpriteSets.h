// The table of the game's sprite sets: for each, its frame count and how each frame is drawn.
#pragma once

#include "tools/art/ArtImage.h"

#include <functional>
#include <string>
#include <vector>

struct SpriteSetPlan
{
    std::string name;
    int frames = 1;
    // Draws one frame; safe to call from several threads at once for different frames.
    std::function<ArtImage(int frame)> draw;
    // Pixels fainter than this 8-bit alpha are cleared (keeps collision outlines tight).
    int alphaCut = 4;
};

// Every set in the order of the game's sprite identifiers.
std::vector<SpriteSetPlan> AllSpriteSets();
