// The desktop icons: the player's ship, rendered large and scaled down to each size of the icon theme.
#pragma once

#include "tools/art/ArtImage.h"

#include <string>
#include <vector>

// The sizes the icon theme gets, in pixels.
const std::vector<int>& IconSizes();

// The picture cut to the bounding box of its visible pixels and centred on a transparent square whose
// side leaves margin (a fraction of the side) around it; an empty picture stays empty.
ArtImage FitToSquare(const ArtImage& picture, float margin);

// Area-weighted scaling of a square picture to size x size, so that thin parts fade rather than vanish.
ArtImage ScaleSquare(const ArtImage& picture, int size);

// Writes <outDir>/<size>x<size>.png for every icon size; false (with a message on standard error) when a
// folder or a file cannot be written.
bool WriteIcons(const std::string& outDir);
