// The table of the game's sprite sets: for each, its frame count and how each frame is drawn.
#pragma once

#include "tools/art/ArtImage.h"

#include <functional>
#include <string>
#include <vector>

struct SpriteSetPlan
{
    // The game's sprite set identifier.
    int id = 0;
    std::string name;
    int frames = 1;
    // Draws one frame; safe to call from several threads at once for different frames.
    std::function<ArtImage(int frame)> draw;
    // Pixels fainter than this 8-bit alpha are cleared (keeps collision outlines tight).
    int alphaCut = 4;
};

// Every set of the game's sprite table, one plan per identifier in identifier order.
std::vector<SpriteSetPlan> AllSpriteSets();
