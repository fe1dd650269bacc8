// OpenGL helpers shared by the display and sprite code: card details, error checks, texture memory tally.
#pragma once

#include <cstdint>
#include <string>

namespace lumora
{
class OpenGLUtility
{
public:
    // Reads the next pending error code; glGetError unless a test replaces it.
    using ErrorSource = unsigned int (*)();

    static OpenGLUtility& Get();

    // Vendor, renderer, version, maximum texture size and extensions, into the event log.
    void LogGraphicsCardDetails();
    // Logs every pending OpenGL error; true when there was at least one. context may be null.
    bool CheckError(const char* file, int line, const char* context);
    // Counts width x height x 4 bytes; logs the allocation when the event log is verbose.
    void AddTextureMemory(int width, int height);
    // Takes back what AddTextureMemory counted for a texture that has been deleted, so the total stays what
    // is allocated now; logs the release when the event log is verbose.
    void ReleaseTextureMemory(int width, int height);

    // Whether the current context takes textures whose sides are not powers of two (its extension list
    // names GL_ARB_texture_non_power_of_two), unless SetPowerOfTwoTexturesOnly holds it to padding.
    bool SupportsNonPowerOfTwoTextures() const;
    // Pads every texture to powers of two even where the driver needs no padding (comparisons, old drivers).
    void SetPowerOfTwoTexturesOnly(bool only) { powerOfTwoOnly = only; }
    // Whether the space-separated extension list holds name as a whole word.
    static bool ExtensionListHas(const char* extensions, const char* name);

    // The current context's vendor, renderer and version texts (empty without a context), and its
    // largest texture side (0 without a context).
    std::string GetVendor() const;
    std::string GetRenderer() const;
    std::string GetVersion() const;
    int GetMaximumTextureSize() const;

    std::int32_t GetTextureBytes() const { return textureBytes; }
    std::int32_t GetPeakTextureBytes() const { return peakTextureBytes; }
    // Null restores glGetError.
    void SetErrorSource(ErrorSource source);

private:
    OpenGLUtility() = default;

    std::int32_t textureBytes = 0;
    std::int32_t peakTextureBytes = 0;
    // The exact count behind textureBytes, which stops at the top of its range; releases subtract from it.
    std::int64_t allocatedBytes = 0;
    ErrorSource errorSource = nullptr;
    bool powerOfTwoOnly = false;
};
} // namespace lumora
