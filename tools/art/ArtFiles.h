// Writes the generator's pictures: 32-bit TGA frames and PNG contact sheets for review.
#pragma once

#include "tools/art/ArtImage.h"

#include <string>
#include <vector>

// Uncompressed 32-bit TGA, bottom row first (the origin every TGA reader agrees on), straight alpha.
bool WriteTga(const std::string& path, const ArtImage& image);

// A PNG of the picture with its alpha (the desktop icons).
bool WritePng(const std::string& path, const ArtImage& image);

// All frames in a grid on a dark background, each cell labelled with its frame number.
bool WriteContactSheet(const std::string& path, const std::string& title,
                       const std::vector<ArtImage>& frames);
