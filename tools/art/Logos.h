// The maker's logo, the game's title logo and the mouse pointer, drawn with Cairo.
#pragma once

#include "tools/art/ArtImage.h"

ArtImage MakerLogoFrame();
ArtImage GameLogoFrame();
// The pointer's tip lies on the picture's centre.
ArtImage MousePointerFrame();
