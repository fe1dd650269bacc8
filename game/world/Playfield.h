// The playfield in world units; x to the right, y down.
#pragma once

constexpr float playfieldWidth = 2080.0f;
constexpr float playfieldHeight = 1200.0f;
