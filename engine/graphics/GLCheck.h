// OpenGL error reporting and the texture-memory tally used by the texture-creating code.
#pragma once

namespace lumora
{
// Reads every pending OpenGL error and logs each one with where it was noticed.
// Returns true when there was an error, false when there was none.
bool CheckGLError(const char* file, int line, const char* context);

// Whether this thread has a current OpenGL context. Without one (no window: tools and headless tests)
// nothing may be uploaded, but sprite metrics are still recorded.
bool HasCurrentGLContext();

// Counts a width x height texture (assumed 4 bytes per pixel) towards the texture-memory tally.
void AddTextureMemory(int width, int height);
// Takes a deleted width x height texture back out of the tally.
void ReleaseTextureMemory(int width, int height);
// Makes the bound texture clamp to its transparent border and filter linearly, as every sprite, atlas and
// font texture is drawn; the caller checks for errors.
void UseClampedLinearFiltering();
// Whether textures may be sized to their images instead of padded to powers of two.
bool NonPowerOfTwoTexturesAvailable();

// Bytes of the textures allocated now, and the largest value the tally has reached.
long long GetTextureMemory();
long long GetPeakTextureMemory();
} // namespace lumora
