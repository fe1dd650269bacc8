// OpenGL helpers shared by the display and sprite code.
#include "engine/graphics/OpenGLUtility.h"

#include "engine/system/EventLogger.h"

#include <SFML/OpenGL.hpp>

#include <GL/glu.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

namespace lumora
{
namespace
{
// Default source of error codes for CheckError; a plain function, so it fits the ErrorSource type
// that SetErrorSource takes.
unsigned int ReadGlError()
{
    return glGetError();
}

// glGetString answers null without a context; streaming a null pointer would be undefined.
const char* GlText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// Some drivers keep reporting without end when something is badly wrong; stop well before that hangs us.
constexpr int maximumErrorsPerCheck = 64;
} // namespace

// One shared instance, made on first call, so the texture memory tally and the error source are
// the same for every caller.
OpenGLUtility& OpenGLUtility::Get()
{
    static OpenGLUtility instance;
    return instance;
}

std::string OpenGLUtility::GetVendor() const
{
    return GlText(GL_VENDOR);
}

std::string OpenGLUtility::GetRenderer() const
{
    return GlText(GL_RENDERER);
}

std::string OpenGLUtility::GetVersion() const
{
    return GlText(GL_VERSION);
}

// Answers 0 when the query leaves an error pending; reading that error here also clears it, so a
// later CheckError does not report it.
int OpenGLUtility::GetMaximumTextureSize() const
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return glGetError() == GL_NO_ERROR ? size : 0;
}

// Queries the texture limit directly; if the query fails, 0 is logged.
void OpenGLUtility::LogGraphicsCardDetails()
{
    const std::string rule(79, '-');
    GLint maximumTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximumTextureSize);

    std::ostream& log = EventLogger::Get().Stream();
    log << "Graphics Card Details (OpenGL Support)\n" << rule << "\n";
    log << "GL Vendor: " << GlText(GL_VENDOR) << "\n";
    log << "GL Renderer: " << GlText(GL_RENDERER) << "\n";
    log << "GL Version: " << GlText(GL_VERSION) << "\n";
    log << "Maximum texture size supported: " << maximumTextureSize << "\n";
    log << "GL Extensions: " << GlText(GL_EXTENSIONS) << "\n";
    log << rule << "\n\n";
    log.flush();
}

// Drains pending errors, logging each with file, line and context, and answers true when there was
// at least one. Example: codes INVALID_ENUM, INVALID_OPERATION, NO_ERROR log two errors and stop;
// INVALID_OPERATION twice logs the first, then the not-initialised notice, and stops.
bool OpenGLUtility::CheckError(const char* file, int line, const char* context)
{
    // A source set through SetErrorSource replaces glGetError, so the loop can run without a
    // context.
    const ErrorSource next = errorSource != nullptr ? errorSource : ReadGlError;
    std::ostream& log = EventLogger::Get().Stream();
    bool hadError = false;
    unsigned int previous = GL_NO_ERROR;
    for (int count = 0; count < maximumErrorsPerCheck; ++count)
    {
        const unsigned int error = next();
        if (error == GL_NO_ERROR)
            break;
        hadError = true;
        // Without a context every call answers GL_INVALID_OPERATION, so the loop would never end.
        if (error == GL_INVALID_OPERATION && previous == GL_INVALID_OPERATION)
        {
            log << "**** OPENGL WAS NOT INITIALISED **** - GL_INVALID_OPERATION received twice\n";
            break;
        }
        const GLubyte* description = gluErrorString(error);
        log << "OpenGL Error: " << (file != nullptr ? file : "") << " - " << line << "\n"
            << (description != nullptr ? reinterpret_cast<const char*>(description) : "unknown error");
        if (context != nullptr)
            log << " - " << context;
        log << "\n";
        previous = error;
    }
    // Flushes only when something was written, so a clean check costs no flush.
    if (hadError)
        log.flush();
    return hadError;
}

// Counts width × height × 4 bytes; a 1024 × 1024 texture adds 4194304 bytes, shown as 4096 K.
// Negative sizes are ignored. allocatedBytes keeps the exact 64-bit total, textureBytes a clamped
// 32-bit copy, and the peak follows textureBytes.
void OpenGLUtility::AddTextureMemory(int width, int height)
{
    if (width < 0 || height < 0)
        return;
    const std::int64_t bytes = static_cast<std::int64_t>(width) * height * 4;
    allocatedBytes += bytes;
    // Held at the top of the range, so huge textures cannot wrap the tally negative.
    textureBytes = static_cast<std::int32_t>(
        std::min<std::int64_t>(allocatedBytes, std::numeric_limits<std::int32_t>::max()));
    peakTextureBytes = std::max(peakTextureBytes, textureBytes);

    EventLogger& logger = EventLogger::Get();
    if (logger.IsVerbose())
    {
        logger.Stream() << " TEXTURE MEMORY ALLOCATION: " << bytes << " bytes (" << width << "x" << height
                        << ", assumed 32 BPP)"
                        << "  TOTAL: " << textureBytes / 1024 << " K\n";
    }
}

// The peak is left alone on release, so it keeps the largest total ever reached.
void OpenGLUtility::ReleaseTextureMemory(int width, int height)
{
    if (width < 0 || height < 0)
        return;
    const std::int64_t bytes = static_cast<std::int64_t>(width) * height * 4;
    // Never below zero, whatever a caller takes back that it did not count.
    allocatedBytes = std::max<std::int64_t>(allocatedBytes - bytes, 0);
    textureBytes = static_cast<std::int32_t>(
        std::min<std::int64_t>(allocatedBytes, std::numeric_limits<std::int32_t>::max()));

    EventLogger& logger = EventLogger::Get();
    if (logger.IsVerbose())
    {
        logger.Stream() << " TEXTURE MEMORY RELEASE: " << bytes << " bytes (" << width << "x" << height
                        << ", assumed 32 BPP)"
                        << "  TOTAL: " << textureBytes / 1024 << " K\n";
    }
}

// Matches whole space-separated words only. Example: in "GL_X_ab_more GL_X_ab", searching
// "GL_X_ab" first hits a match followed by '_' and is rejected; searching again from one past that
// hit finds the second, preceded by a space and ending at the terminator, so the answer is true.
bool OpenGLUtility::ExtensionListHas(const char* extensions, const char* name)
{
    if (extensions == nullptr || name == nullptr || *name == '\0')
        return false;
    const std::size_t length = std::strlen(name);
    // A plain search would also match a longer name that begins with this one.
    for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + 1, name))
    {
        const bool startsWord = at == extensions || at[-1] == ' ';
        const bool endsWord = at[length] == '\0' || at[length] == ' ';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// powerOfTwoOnly forces false; a null extension list, as without a context, also gives false.
bool OpenGLUtility::SupportsNonPowerOfTwoTextures() const
{
    if (powerOfTwoOnly)
        return false;
    const GLubyte* extensions = glGetString(GL_EXTENSIONS);
    return ExtensionListHas(reinterpret_cast<const char*>(extensions), "GL_ARB_texture_non_power_of_two");
}

// Passing null makes CheckError read glGetError again.
void OpenGLUtility::SetErrorSource(ErrorSource source)
{
    errorSource = source;
}
} // namespace lumora
