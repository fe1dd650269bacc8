// OpenGL helpers shared by the display and sprite code.
#include "engine/display/OpenGLUtility.h"

#include "engine/system/EventLogger.h"

#include <SFML/OpenGL.hpp>

#include <GL/glu.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>

namespace lumora
{
namespace
{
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

int OpenGLUtility::GetMaximumTextureSize() const
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return glGetError() == GL_NO_ERROR ? size : 0;
}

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

bool OpenGLUtility::CheckError(const char* file, int line, const char* context)
{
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
    if (hadError)
        log.flush();
    return hadError;
}

void OpenGLUtility::AddTextureMemory(int width, int height)
{
    if (width < 0 || height < 0)
        return;
    // Counted in 64 bits and held at the top of the range, so huge textures cannot wrap the tally negative.
    const std::int64_t bytes = static_cast<std::int64_t>(width) * height * 4;
    const std::int64_t total = std::min<std::int64_t>(static_cast<std::int64_t>(textureBytes) + bytes,
                                                      std::numeric_limits<std::int32_t>::max());
    textureBytes = static_cast<std::int32_t>(total);
    peakTextureBytes = std::max(peakTextureBytes, textureBytes);

    EventLogger& logger = EventLogger::Get();
    if (logger.IsVerbose())
    {
        logger.Stream() << " TEXTURE MEMORY ALLOCATION: " << bytes << " bytes (" << width << "x" << height
                        << ", assumed 32 BPP)"
                        << "  TOTAL: " << textureBytes / 1024 << " K\n";
    }
}

void OpenGLUtility::SetErrorSource(ErrorSource source)
{
    errorSource = source;
}
} // namespace lumora
